#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "net/data/Converter.h"
#include "net/data/types/NetworkEntityData.h"

// The frame every truck sends every physics step: a NetworkEntityData encoded into a frame and decoded back
// into a message object, against the floor of any frame codec, a copy of the same 48 bytes into one newly
// allocated frame. Run both in one process and compare.

namespace {

namespace Types = TorvenNet::Data::DataTypes;
using TorvenNet::Data::Converter;

Types::NetworkEntityData Entity() {
    return Types::NetworkEntityData(12, 3, Types::EntityDataType::Car,
                                    Types::TransformData({101.5f, 2.25f, -340.75f}, {0, 0.38268343f, 0, 0.9238795f}, 0));
}

void BM_NetworkEntityEncodeDecode(benchmark::State& state) {
    Types::NetworkEntityData entity = Entity();
    for (auto _ : state) {
        const std::vector<std::uint8_t> frame = Converter::ConvertToMessage(entity);
        const auto decoded = Converter::ConvertToObject(frame);
        benchmark::DoNotOptimize(decoded.Message.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NetworkEntityEncodeDecode);

void BM_NetworkEntityEncode(benchmark::State& state) {
    Types::NetworkEntityData entity = Entity();
    for (auto _ : state) {
        const std::vector<std::uint8_t> frame = Converter::ConvertToMessage(entity);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NetworkEntityEncode);

void BM_NetworkEntityDecode(benchmark::State& state) {
    Types::NetworkEntityData entity = Entity();
    const std::vector<std::uint8_t> frame = Converter::ConvertToMessage(entity);
    for (auto _ : state) {
        const auto decoded = Converter::ConvertToObject(frame);
        benchmark::DoNotOptimize(decoded.Message.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NetworkEntityDecode);

// The floor: one allocation of the frame and a copy of the 48 payload bytes into it.
void BM_Memcpy48PlusAllocation(benchmark::State& state) {
    std::uint8_t source[Types::NetworkEntityData::FullSize];
    std::memset(source, 7, sizeof(source));
    for (auto _ : state) {
        benchmark::DoNotOptimize(source);
        std::unique_ptr<std::uint8_t[]> frame(new std::uint8_t[1 + sizeof(source)]);
        frame[0] = 11;
        std::memcpy(frame.get() + 1, source, sizeof(source));
        benchmark::DoNotOptimize(frame.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy48PlusAllocation);

}  // namespace
