/*
 * Checks the byte layout of the network records by putting expected bytes together by hand and
 * comparing them with what the records write and read back. PlayerRecord feeds PlayerList, whose
 * result goes into RoomRecord, while Encode gives the records' own output. Besides the layout, the
 * tests fix how short, blank, oversized and unknown input is treated, and when two records count
 * as the same. One fixture hooks a static event for the length of a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/AnimatorParameterInfo.h"
#include "net/data/Converter.h"
#include "net/data/DecodeError.h"
#include "net/data/message/AnimatorData.h"
#include "net/data/message/response/lobby/GetRoomPlayerListResponse.h"
#include "net/data/types/AnimatorParameter.h"
#include "net/data/types/ClientData.h"
#include "net/data/types/ClientDataList.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/types/TransformData.h"
#include "net/data/types/lobby/RoomData.h"
#include "net/data/types/lobby/RoomList.h"
#include "net/WireBytes.h"

namespace {

using namespace net_test;
namespace Data = TorvenNet::Data;
namespace Types = TorvenNet::Data::DataTypes;
using Data::DecodeErrorKind;
using Types::AnimatorParameterType;
using Types::ClientData;
using Types::Quaternion;
using Types::TransformData;
using Types::Lobby::RoomData;
using Types::Lobby::RoomList;
using Types::Lobby::RoomType;

// The reference is not const because serialising can change the record: TransformData keeps its
// last encoding in itself. Callers therefore need a named object.
Bytes Encode(Data::IConvertable& value) { return value.Serialize(); }

// One player record as the server writes it.
Bytes PlayerRecord(std::int32_t connectionId, std::string_view name = "Ayla", std::string_view id = "P1",
                   std::uint8_t ready = 0, std::int32_t roomId = 7) {
    // With the defaults this is 4 + 4 + 8 + 6 + 1 + 4 = 27 bytes, a text being a four-byte count
    // and its characters. The ready flag is a raw byte, so a test can pass 2.
    return I32(connectionId) + I32(1) + Text(name) + Text(id) + Bytes{ready} + I32(roomId);
}
// Each record follows its own size in bytes. Connection ids run from 0 to count - 1, so index and
// id agree in the list that is read.
Bytes PlayerList(int count) {
    Bytes list = I32(count);
    for (int i = 0; i < count; ++i) {
        const Bytes record = PlayerRecord(i);
        list = list + I32(static_cast<std::int32_t>(record.size())) + record;
    }
    return list;
}
// A room record with the given private flag and player list.
Bytes RoomRecord(const Bytes& players, std::int32_t isPrivate = 1) {
    return I32(7) + Text("Room") + Text("") + I32(8) + I32(isPrivate) + I32(3) + I32(2) + I32(0) + I32(1) + players;
}

TEST(TransformDataTest, LayoutIsTimePositionRotation) {
    TransformData transform({1, 2, 3}, Quaternion::identity(), 0);
    // Time takes 8 bytes, the position 3 * 4 and the rotation 4 * 4, 36 in all. The identity ends
    // in 1, which shows that w travels last.
    const Bytes expected = Hex("00 00 00 00 00 00 00 00") + F32(1) + F32(2) + F32(3) + F32(0) + F32(0) + F32(0) + F32(1);
    EXPECT_EQ(Encode(transform), expected);
    EXPECT_EQ(Bytes(transform.Data.begin(), transform.Data.end()), expected) << "the last encoding is kept";

    TransformData timed({0, 0, 0}, Quaternion::identity(), 0x0102030405060708);
    const Bytes timedBytes = Encode(timed);
    EXPECT_EQ(ToHex(Bytes(timedBytes.begin(), timedBytes.begin() + 8)), "08 07 06 05 04 03 02 01");
}

TEST(TransformDataTest, ShortInputReadsWhatIsThere) {
    const Bytes position = Hex("00 00 00 00 00 00 00 00") + F32(1) + F32(2) + F32(3);
    struct Case {
        Bytes bytes;
        Types::Vector3 position;
        Quaternion rotation;
        std::size_t consumed;
    };
    // 20 bytes hold just time and position, and the rotation falls back to identity. Sixteen zero
    // bytes after them are consumed but read as identity too, while (0, 0.5, 0, 0) is kept as it
    // came, without being normalised. At 19 bytes the position is incomplete, so nothing is used
    // and the offset stays at 0, as for empty input.
    for (const Case& c : {Case{position, {1, 2, 3}, Quaternion::identity(), 20},
                          Case{position + Repeat(Hex("00"), 16), {1, 2, 3}, Quaternion::identity(), 36},
                          Case{position + F32(0) + F32(0.5f) + F32(0) + F32(0), {1, 2, 3}, {0, 0.5f, 0, 0}, 36},
                          Case{Bytes(position.begin(), position.begin() + 19), {0, 0, 0}, Quaternion::identity(), 0},
                          Case{{}, {0, 0, 0}, Quaternion::identity(), 0}}) {
        std::size_t offset = 0;
        const TransformData read = TransformData::DeserializeAdvance(c.bytes, offset);
        EXPECT_TRUE(read.Position.Equals(c.position)) << c.bytes.size() << " bytes";
        EXPECT_TRUE(read.Rotation.Equals(c.rotation)) << c.bytes.size() << " bytes";
        EXPECT_EQ(offset, c.consumed);
    }
}

TEST(NetworkEntityDataTest, EmptyEntityIsWrittenWholeAndReadFromItsType) {
    Types::NetworkEntityData empty(Types::EntityDataType::Empty);
    // The type, two ids and a 36-byte transform: 4 + 4 + 4 + 36. Even w is zero here, where an
    // identity rotation would leave a 1.
    EXPECT_EQ(Encode(empty), Repeat(Hex("00"), 48));

    // Read back from its first 4 bytes: ids 0 and an all-zero transform, rotation included.
    const auto read = Types::NetworkEntityData::Deserialize(Hex("00 00 00 00"), 0);
    EXPECT_EQ(read.EntityDataType, Types::EntityDataType::Empty);
    EXPECT_EQ(read.ConnectionId, 0);
    // TransformData's own read turns an all-zero rotation into identity; an empty entity leaves it
    // at zero.
    EXPECT_TRUE(read.TransformData.Rotation.Equals(Quaternion()));

    // Any other type reads the ids and the transform after them; the type travels first.
    Types::NetworkEntityData car(5, 9, Types::EntityDataType::Car, TransformData({1, 2, 3}, {0, 0, 0, 1}, 0));
    const Bytes bytes = Encode(car);
    // Car is 2 on the wire. The constructor takes the ids before the type, but the encoding starts
    // with the type, so four bytes are enough to recognise an empty entity.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), I32(2) + I32(5) + I32(9));
    const auto back = Types::NetworkEntityData::Deserialize(bytes, 0);
    EXPECT_EQ(back.ConnectionId, 5);
    EXPECT_EQ(back.RoomId, 9);
    EXPECT_TRUE(back.TransformData.Position.Equals({1, 2, 3}));
}

// Collects the connection ids that the static ClientDataNullEvent raises during one test. The
// event outlives the fixture and the handler captures this, so the destructor has to remove it, or
// a later test would call into a destroyed object.
class ClientDataNullEventTest : public ::testing::Test {
protected:
    ClientDataNullEventTest() { ClientData::ClientDataNullEvent.AddEvent(handler_); }
    ~ClientDataNullEventTest() override { ClientData::ClientDataNullEvent.RemoveEvent(handler_); }

    std::vector<std::int32_t> raised_;

private:
    TorvenNet::Client::Core::EventHandler<std::int32_t>::Handler handler_{
        [this](std::int32_t connectionId) { raised_.push_back(connectionId); }};
};

TEST_F(ClientDataNullEventTest, BlankNameOrIdIsReportedOnceAndTheRecordStillArrives) {
    ClientData blank("", 4, "", 2);
    const Bytes bytes = Encode(blank);
    // Three integers, two empty texts that are just their four-byte counts, and the ready byte: 12
    // + 8 + 1.
    EXPECT_EQ(bytes.size(), 21u);
    const ClientData read = ClientData::Deserialize(bytes, 0);
    // Name and id are both blank, yet there is a single 4: the report is per record, not per
    // field.
    EXPECT_EQ(raised_, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(read.ConnectionId, 4);
    EXPECT_EQ(read.ActorNumber, 2);
    EXPECT_EQ(read.RoomId, -1);

    // A name of blanks counts as blank and reads as "".
    raised_.clear();
    // The ready byte is 2 and reads as true, whereas a room's private flag of 2 reads as false.
    const ClientData spaces = ClientData::Deserialize(PlayerRecord(6, "  ", "P6", 2), 0);
    EXPECT_EQ(raised_, (std::vector<std::int32_t>{6}));
    EXPECT_EQ(spaces.DisplayName.Value(), "");
    EXPECT_TRUE(spaces.IsReady) << "the ready flag is in byte form";

    raised_.clear();
    (void)ClientData::Deserialize(PlayerRecord(8), 0);
    EXPECT_TRUE(raised_.empty());

    // A record that cannot be read reports nothing.
    const Bytes cut = PlayerRecord(9, "", "P9");
    // The cut takes the last byte of the room id, well after the blank name. The event must
    // therefore wait until the whole record is read.
    EXPECT_THROW((void)ClientData::Deserialize(Bytes(cut.begin(), cut.end() - 1), 0), Data::WireFormatError);
    EXPECT_TRUE(raised_.empty());
}

TEST(ClientDataListTest, RoomListsHoldAtMost32PlayersButMessage37HasNoLimit) {
    const RoomData full = RoomData::Deserialize(RoomRecord(PlayerList(32)));
    EXPECT_EQ(full.Clients.Count(), 32);
    EXPECT_EQ(full.Clients.ClientDatas[31]->ConnectionId, 31);

    try {
        (void)RoomData::Deserialize(RoomRecord(PlayerList(33)));
        ADD_FAILURE() << "33 players were read";
    } catch (const Data::WireFormatError& error) {
        EXPECT_EQ(error.Kind(), DecodeErrorKind::ListTooLong);
        EXPECT_NE(std::string(error.what()).find("count"), std::string::npos);
    }

    // The same 33 records that a room refuses are accepted here, so the limit belongs to the
    // room's read and not to the list format.
    const auto players = Data::Message::Response::Lobby::GetRoomPlayerListResponse::Deserialize(PlayerList(33));
    EXPECT_EQ(players.PlayerList.Count(), 33);
}

// The list compares the shared pointers and not the fields, so twin goes in although its values
// equal those of first.
TEST(ClientDataListTest, AddAndContainsGoByRecordIdentity) {
    auto first = std::make_shared<ClientData>("A", 1, "PA", 0);
    auto twin = std::make_shared<ClientData>("A", 1, "PA", 0);
    Types::ClientDataList list;
    EXPECT_TRUE(list.Add(first));
    EXPECT_FALSE(list.Add(first));
    EXPECT_TRUE(list.Add(twin)) << "an equal record is another record";
    EXPECT_TRUE(list.Contains(twin));

    std::shared_ptr<ClientData> found;
    EXPECT_TRUE(list.Contains(1, found));
    EXPECT_EQ(found, first) << "the first with that id";
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.FirstOrDefault(), twin);
    // found still points at first from the earlier lookup, so the null below shows that a failed
    // search clears it.
    EXPECT_FALSE(list.Contains(2, found));
    EXPECT_EQ(found, nullptr);
}

TEST(RoomDataTest, FlagsAreIntegerFormAndOnlyOneIsTrue) {
    RoomData built(3, "Harbour", "", 16, true, RoomType::DriftExtreme, 42, false, true);
    const RoomData read = RoomData::Deserialize(Encode(built));
    EXPECT_TRUE(read.IsPrivate);
    EXPECT_FALSE(read.IsGameStarted);
    EXPECT_TRUE(read.IsStatic);
    EXPECT_EQ(read.RoomType, RoomType::DriftExtreme);
    EXPECT_EQ(read.RootPlayerId, 42);
    EXPECT_EQ(read.Name.Value(), "Harbour");

    EXPECT_FALSE(RoomData::Deserialize(RoomRecord(PlayerList(0), 2)).IsPrivate);
}

TEST(RoomListTest, ReadListWritesBackItsBytesAndAChangedListIsEncodedAfresh) {
    // The second room has a private flag of 2 and the entry carries a spare byte: neither survives a
    // re-encoding, so equal bytes show the list kept what it read.
    const Bytes first = RoomRecord(PlayerList(1));
    // The size written in front of this entry counts the spare byte, so the reader can tell where
    // the entry ends.
    const Bytes second = RoomRecord(PlayerList(0), 2) + Hex("EE");
    const Bytes bytes = I32(2) + I32(static_cast<std::int32_t>(first.size())) + first +
                        I32(static_cast<std::int32_t>(second.size())) + second;
    RoomList read(bytes);
    ASSERT_EQ(read.Rooms().size(), 2u);
    EXPECT_EQ(read.Serialize(), bytes);

    // After MutableRooms the list may no longer answer with the bytes it read; if it did, two
    // rooms would come back below.
    read.MutableRooms().pop_back();
    EXPECT_EQ(RoomList(read.Serialize()).Rooms().size(), 1u);

    // A list that is built and written, then changed, writes the change.
    RoomList built;
    built.MutableRooms().push_back(RoomData(1, "A", "", 8, false, RoomType::FreeRoam, 0, false, false));
    // Writing before the second change matters: an encoding kept from this call must not be
    // returned afterwards.
    const Bytes once = built.Serialize();
    built.MutableRooms().push_back(RoomData(2, "B", "", 8, false, RoomType::Parkour, 0, false, false));
    const RoomList twice(built.Serialize());
    ASSERT_EQ(twice.Rooms().size(), 2u);
    EXPECT_EQ(twice.Rooms()[1].Name.Value(), "B");
    EXPECT_NE(once, built.Serialize());
}

TEST(AnimatorParameterTest, EntriesAreTypeNameAndValue) {
    Types::AnimatorParameter jump;
    // Type byte 9, a count of 4 with its low byte first, then the letters. A trigger has no value,
    // so the entry ends with its name.
    jump.AddParameter("jump", AnimatorParameterType::Trigger, false, 0, 0);
    EXPECT_EQ(ToHex(Encode(jump)), "09 04 00 00 00 6A 75 6D 70");

    Types::AnimatorParameter all;
    all.AddParameter("speed", AnimatorParameterType::Float, false, 1.5f, 0);
    all.AddParameter("gear", AnimatorParameterType::Int, false, 0, -2);
    all.AddParameter("grounded", AnimatorParameterType::Bool, true, 0, 0);
    all.AddParameter("jump", AnimatorParameterType::Trigger, false, 0, 0);
    const auto read = Types::AnimatorParameter::Deserialize(Encode(all), 0);
    ASSERT_EQ(read.Parameters.size(), 4u);
    EXPECT_EQ(read.Parameters[0].defaultFloat(), 1.5f);
    EXPECT_EQ(read.Parameters[1].defaultInt(), -2);
    EXPECT_TRUE(read.Parameters[2].defaultBool());
    EXPECT_EQ(read.Parameters[3].type(), AnimatorParameterType::Trigger);
    EXPECT_EQ(read.Parameters[3].name(), "jump");

    // An entry of an unknown type is skipped: its name is consumed, the next entry is read. A Bool value
    // other than 1 is false.
    const auto skipped = Types::AnimatorParameter::Deserialize(
        Hex("02") + Text("odd") + Hex("04") + Text("on") + I32(2), 0);
    // The unknown entry must have no value bytes: the reader takes the byte right after its name,
    // here 04, as the next type.
    ASSERT_EQ(skipped.Parameters.size(), 1u);
    EXPECT_EQ(skipped.Parameters[0].name(), "on");
    EXPECT_FALSE(skipped.Parameters[0].defaultBool());
}

// A character's state as the animator replication writes it: entries filled through their properties, sent
// as one frame and read back by the converter. Each entry carries only the value of its own type.
TEST(AnimatorParameterTest, PropertiesSurviveAFrameRoundTripWithOnlyTheTypedValue) {
    // Fills all three values whatever the type, so a value of the wrong type that slips into the
    // frame is noticed.
    auto entry = [](const char* name, AnimatorParameterType type) {
        Types::NetworkAnimatorParameter parameter;
        parameter.setName(name);
        parameter.setType(type);
        parameter.setDefaultFloat(0.75f);
        parameter.setDefaultInt(-3);
        parameter.setDefaultBool(true);
        return parameter;
    };
    Data::Message::AnimatorData sent;
    sent.ConnectionId = 5;
    sent.RoomId = 7;
    for (const auto type : {AnimatorParameterType::Float, AnimatorParameterType::Int, AnimatorParameterType::Bool,
                            AnimatorParameterType::Trigger})
        sent.Parameter.Parameters.push_back(entry("p", type));
    const Bytes frame = Data::Converter::ConvertToMessage(sent);
    // The frame type, two ids, then the entries with no count in front, so they run to the end of
    // the frame. An entry with a value takes 1 + 5 + 4 bytes and the trigger 6, which makes 9 + 30
    // + 6 = 45. The Bool travels as a four-byte integer.
    EXPECT_EQ(frame, Hex("1B") + I32(5) + I32(7) + Hex("01") + Text("p") + F32(0.75f) + Hex("03") + Text("p") + I32(-3) +
                         Hex("04") + Text("p") + I32(1) + Hex("09") + Text("p"));

    const Data::DecodedFrame decoded = Data::Converter::ConvertToObject(frame);
    ASSERT_TRUE(decoded.Ok());
    const auto* read = dynamic_cast<const Data::Message::AnimatorData*>(decoded.Message.get());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Parameter.Parameters.size(), 4u);
    struct Expected {
        AnimatorParameterType type;
        float defaultFloat;
        std::int32_t defaultInt;
        bool defaultBool;
    };
    const Expected expected[] = {{AnimatorParameterType::Float, 0.75f, 0, false},
                                 {AnimatorParameterType::Int, 0, -3, false},
                                 {AnimatorParameterType::Bool, 0, 0, true},
                                 {AnimatorParameterType::Trigger, 0, 0, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Types::NetworkAnimatorParameter& got = read->Parameter.Parameters[i];
        EXPECT_EQ(got.name(), "p") << i;
        EXPECT_EQ(got.type(), expected[i].type) << i;
        EXPECT_EQ(got.defaultFloat(), expected[i].defaultFloat) << i;
        EXPECT_EQ(got.defaultInt(), expected[i].defaultInt) << i;
        EXPECT_EQ(got.defaultBool(), expected[i].defaultBool) << i;
    }
}

// Equality cannot tell whether a state is unchanged: a and b hold the same single entry and still
// differ, while a equals itself.
TEST(AnimatorParameterTest, SeparatelyBuiltStatesNeverCompareEqualUnlessEmpty) {
    auto build = [] {
        Data::Message::AnimatorData data;
        data.Parameter.AddParameter("speed", AnimatorParameterType::Float, false, 1, 0);
        return data;
    };
    const auto a = build();
    const auto b = build();
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == a);
    EXPECT_TRUE(Data::Message::AnimatorData() == Data::Message::AnimatorData());
}

// An entry matches the animator's own description of a parameter, and nothing else.
TEST(AnimatorParameterTest, EqualsMatchesOnlyTheAnimatorsDescription) {
    const engine::AnimatorParameterInfo speed{"Speed", engine::AnimatorParameterType::Float, 1.0f, 0, false};
    struct Case {
        const char* what;
        Types::NetworkAnimatorParameter entry;
        bool equal;
    };
    // Each row that must fail changes one field. A float 0.05 off still matches and one 0.2 off
    // does not; the integer and the boolean count even though the type is Float.
    const Case cases[] = {
        {"float within 0.1", {"Speed", AnimatorParameterType::Float, 1.05f, 0, false}, true},
        {"float 0.2 away", {"Speed", AnimatorParameterType::Float, 1.2f, 0, false}, false},
        {"another name", {"Sped", AnimatorParameterType::Float, 1.0f, 0, false}, false},
        {"another type", {"Speed", AnimatorParameterType::Int, 1.0f, 0, false}, false},
        {"another integer", {"Speed", AnimatorParameterType::Float, 1.0f, 1, false}, false},
        {"another boolean", {"Speed", AnimatorParameterType::Float, 1.0f, 0, true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.entry.Equals(speed), c.equal) << c.what;

    const Types::NetworkAnimatorParameter same{"Speed", AnimatorParameterType::Float, 1.0f, 0, false};
    const Types::NetworkAnimatorParameter twin = same;
    // This compiles but gives false even for the same object, so Equals cannot be used to find an
    // entry among other entries.
    EXPECT_FALSE(same.Equals(twin)) << "another entry with the same fields";
    EXPECT_FALSE(same.Equals(same));
}

}  // namespace
