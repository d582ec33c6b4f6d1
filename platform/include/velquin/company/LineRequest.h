#pragma once

#include <cstdint>

/// What the axes of a report ask of the lines that they are offered.
struct LineRequest {
    /// The fields that they read.
    static constexpr std::uint32_t kNumber = 1 << 0;
    static constexpr std::uint32_t kAccount = 1 << 1;
    static constexpr std::uint32_t kPayItem = 1 << 2;
    static constexpr std::uint32_t kWageBase = 1 << 3;
    static constexpr std::uint32_t kHours = 1 << 4;
    static constexpr std::uint32_t kDate = 1 << 5;
    static constexpr std::uint32_t kName = 1 << 6;
    static constexpr std::uint32_t kTransactionName = 1 << 7;
    static constexpr std::uint32_t kView = 1 << 8;
    static constexpr std::uint32_t kWorkersCompCode = 1 << 9;
    static constexpr std::uint32_t kHeader = 1 << 10;

    enum class Order : std::uint8_t { Any = 0, ByName = 3 };

    /// These take the flags of the criteria editor.
    std::uint32_t flags = 0;
    std::uint32_t payItemFlags = 0;
    std::uint32_t nameFlags = 0;

    std::uint32_t fields = 0;
    Order order = Order::Any;
};
