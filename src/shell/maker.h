#pragma once

// The maker's name and address, shown on the title, quit and version screens.

#include <array>
#include <string_view>

namespace zx {

inline constexpr std::string_view kMakerName = "Orlavine Teletraffic Engineering Systems";
inline constexpr std::array<std::string_view, 3> kMakerAddress = {
    "118 Crossbar Lane", "Strowger Park, Exchange County", "Telephone 555 0142"};

}  // namespace zx
