/*
 * Tests the building blocks that messages are made of: length-prefixed text, the two boolean
 * forms, vectors, rotations and transforms. Text is checked in both directions, because sending
 * and receiving follow different rules for blanks and broken UTF-8. The vector and rotation tests
 * separate the tolerant operator== from the exact Equals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "net/data/DecodeError.h"
#include "net/data/WireReader.h"
#include "net/data/types/ByteString.h"
#include "net/data/types/Quaternion.h"
#include "net/data/types/TransformData.h"
#include "net/data/types/Vector3.h"
#include "net/WireBytes.h"

namespace {

using namespace net_test;
using TorvenNet::Data::DecodeErrorKind;
using TorvenNet::Data::WireFormatError;
using TorvenNet::Data::WireReader;
using TorvenNet::Data::DataTypes::ByteString;
using TorvenNet::Data::DataTypes::Quaternion;
using TorvenNet::Data::DataTypes::TransformData;
using TorvenNet::Data::DataTypes::Vector3;

// Blank includes more than ASCII whitespace: the last sample is a no-break space (C2 A0) followed
// by an ideographic space (E3 80 80).
TEST(ByteStringTest, BlankTextsTravelAsTheEmptyText) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"   "},
          std::optional<std::string>{"\t\r\n"}, std::optional<std::string>{"\xC2\xA0\xE3\x80\x80"}}) {
        const ByteString value = text ? ByteString(*text) : ByteString();
        EXPECT_EQ(ToHex(value.Data()), "00 00 00 00") << (text ? *text : "(none)");
        EXPECT_EQ(value.ByteLength(), 4);
        EXPECT_EQ(ByteString::Deserialize(value.Data(), 0).Value(), "");
    }
}

TEST(ByteStringTest, TextIsItsUtf8ByteCountThenTheBytes) {
    const ByteString e("\xC3\xA9");  // é
    EXPECT_EQ(ToHex(e.Data()), "02 00 00 00 C3 A9");
    EXPECT_EQ(e.ByteLength(), 6);

    // The offset is moved past what was read, from 0 to 4 + 2 = 6, ready for the next field.
    std::size_t offset = 0;
    EXPECT_EQ(ByteString::DeserializeAdvance(e.Data(), offset).Value(), "\xC3\xA9");
    EXPECT_EQ(offset, 6u);

    // The reader that takes the offset by value leaves the caller's where it was.
    const Bytes two = Text("ab") + Text("cd");
    // The first text takes 4 + 2 bytes, so the second one starts at 6.
    EXPECT_EQ(ByteString::Deserialize(two, 6).Value(), "cd");
}

TEST(ByteStringTest, ReadersKeepTextAsItCameAndRepairOnlyInvalidUtf8) {
    // Received blanks stay blanks: the blank rule is for texts being sent.
    EXPECT_EQ(ByteString::Deserialize(Hex("03 00 00 00 20 20 20"), 0).Value(), "   ");

    // Bytes that are not UTF-8 read as U+FFFD, one per broken sequence; Data keeps what arrived.
    const Bytes broken = Hex("05 00 00 00 C3 28 E2 82 41");
    const ByteString read = ByteString::Deserialize(broken, 0);
    // C3 needs a continuation byte and 28 isn't one, so C3 is replaced and "(" survives. E2 82 is
    // a three-byte sequence cut off by 41 and gives a single replacement. The literal is split
    // before "A" because a hex escape would otherwise swallow that letter as another digit.
    EXPECT_EQ(read.Value(), "\xEF\xBF\xBD(\xEF\xBF\xBD" "A");
    EXPECT_EQ(read.Data(), broken);
}

TEST(ByteStringTest, LengthsFromThePeerAreChecked) {
    struct Case {
        const char* bytes;
        DecodeErrorKind kind;
    };
    // FF FF FF 7F is the largest 32-bit integer and has to be caught by the bounds check without
    // overflowing. "01 00" ends inside the length itself.
    for (const Case& c : {Case{"FF FF FF FF", DecodeErrorKind::NegativeLength},
                          Case{"05 00 00 00 41 42", DecodeErrorKind::Truncated},
                          Case{"FF FF FF 7F", DecodeErrorKind::Truncated}, Case{"01 00", DecodeErrorKind::Truncated}}) {
        std::size_t offset = 0;
        try {
            (void)ByteString::DeserializeAdvance(Hex(c.bytes), offset);
            // Reached only if the read did not throw.
            ADD_FAILURE() << c.bytes << " was read";
        } catch (const WireFormatError& error) {
            EXPECT_EQ(error.Kind(), c.kind) << c.bytes;
        }
        EXPECT_EQ(offset, 0u) << "a failed read leaves the offset";
    }
}

// The forms disagree on values other than 0 and 1: 2 is true as a byte but false as an integer.
// The last integer is 256, so looking at any nonzero byte would wrongly make it true.
TEST(WireBooleanTest, ByteFormIsNonZeroIntegerFormIsExactlyOne) {
    const Bytes byteForms = Hex("00 01 02 FF");
    WireReader bytes(byteForms);
    EXPECT_FALSE(bytes.ReadBoolByte());
    EXPECT_TRUE(bytes.ReadBoolByte());
    EXPECT_TRUE(bytes.ReadBoolByte());
    EXPECT_TRUE(bytes.ReadBoolByte());

    const Bytes integerForms = Hex("00 00 00 00  01 00 00 00  02 00 00 00  00 01 00 00");
    WireReader integers(integerForms);
    EXPECT_FALSE(integers.ReadBoolInt());
    EXPECT_TRUE(integers.ReadBoolInt());
    EXPECT_FALSE(integers.ReadBoolInt());
    EXPECT_FALSE(integers.ReadBoolInt());
}

// A difference of 0.0009 passes operator== and 0.001 does not. NaN is unequal to itself there, yet
// equal under Equals.
TEST(WireVectorTest, EqualityAllowsForRoundingButExactEqualsDoesNot) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE((Vector3{0, 0, 0} == Vector3{0.0009f, 0, 0}));
    EXPECT_FALSE((Vector3{0, 0, 0} == Vector3{0.001f, 0, 0}));
    EXPECT_FALSE((Vector3{0, 0, -0.001f} == Vector3{0, 0, 0}));
    EXPECT_FALSE((Vector3{nan, 0, 0} == Vector3{nan, 0, 0}));

    EXPECT_FALSE((Vector3{0, 0, 0}.Equals({0.0009f, 0, 0})));
    EXPECT_TRUE((Vector3{nan, 1, 2}.Equals({nan, 1, 2})));
    EXPECT_TRUE((Vector3{0.0f, 1, 2}.Equals({-0.0f, 1, 2})));
    // Equals treats 0.0 and -0.0 as the same, so their hashes must match although their bits
    // differ.
    EXPECT_EQ((Vector3{0.0f, 1, 2}.GetHashCode()), (Vector3{-0.0f, 1, 2}.GetHashCode()));
}

// With x, y and z all zero the constructor ignores w and yields the identity, even for w = 5. One
// nonzero axis part is enough to keep the values as given.
TEST(WireRotationTest, ZeroAxisPartMakesTheIdentity) {
    struct Case {
        Quaternion built;
        Quaternion expected;
    };
    for (const Case& c : {Case{Quaternion(0, 0, 0, 0), {0, 0, 0, 1}}, Case{Quaternion(0, 0, 0, 5), {0, 0, 0, 1}},
                          Case{Quaternion(-0.0f, 0, 0, 0), {0, 0, 0, 1}},
                          Case{Quaternion(0, 0, 0.5f, 0), {0, 0, 0.5f, 0}}}) {
        EXPECT_TRUE(c.built.Equals(c.expected)) << c.built.ToString();
    }
    // Only the default value is all zero.
    EXPECT_TRUE(Quaternion().Equals(Quaternion{}));
    EXPECT_EQ(Quaternion().W, 0.0f);
}

TEST(WireRotationTest, RotationsCompareWithinTheSameToleranceAsPositions) {
    // An eighth of a turn about x: the sine and cosine of 22.5 degrees.
    const Quaternion turned(0.3826834f, 0, 0, 0.9238795f);
    EXPECT_TRUE(turned == turned);
    // The parts differ by about 0.0003 and 0.0004, inside the tolerance. The next line is off by
    // 0.0023.
    EXPECT_TRUE(turned == Quaternion(0.3830f, 0, 0, 0.9235f));
    EXPECT_FALSE(turned == Quaternion(0.385f, 0, 0, 0.9238795f));
    EXPECT_FALSE(turned == Quaternion(-0.3826834f, 0, 0, -0.9238795f)) << "components are compared, not rotations";

    // A transform that went over the wire and back equals the one sent, and a turned one does not.
    TransformData sent({1, 2, 3}, turned, 0);
    Bytes bytes;
    // Appends the payload without a type byte, so reading starts at offset 0.
    sent.AppendPayload(bytes);
    const TransformData received = TransformData::Deserialize(bytes, 0);
    EXPECT_TRUE(received == sent);
    EXPECT_FALSE(received == TransformData({1, 2, 3}, Quaternion::identity(), 0));
    EXPECT_EQ(TransformData({1, 2.5f, -3}, Quaternion::identity(), 0).ToString(),
              "Position:(1, 2.5, -3), Rotation:(0, 0, 0, 1)");
}

}  // namespace
