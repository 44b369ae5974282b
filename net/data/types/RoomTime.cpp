/*
 * Converts a room's starting clock between its fields and its wire form; Deserialize and
 * AppendPayload go through the four values in the same order, so a change to one needs the same
 * change in the other.
 */
#include "net/data/types/RoomTime.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes {

RoomTime::RoomTime(float time, std::int32_t day, std::int32_t month, std::int32_t year)
    : Time(time), Day(day), Month(month), Year(year) {}

RoomTime RoomTime::Deserialize(std::span<const std::uint8_t> data, std::size_t offset) {
    WireReader reader(data, offset);
    RoomTime time;
    time.Time = reader.ReadFloat();
    time.Day = reader.ReadInt32();
    time.Month = reader.ReadInt32();
    time.Year = reader.ReadInt32();
    return time;
}

void RoomTime::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteFloat(Time);
    writer.WriteInt32(Day);
    writer.WriteInt32(Month);
    writer.WriteInt32(Year);
}

}  // namespace TorvenNet::Data::DataTypes
