#pragma once

#include <string>

namespace Jov {

// The player's company in a few texts. Only the value and the selected truck have a source; the name, logo and
// offices stay empty until the company has them.
struct CompanyStatsData {
    std::string CompanyName;
    std::string CompanyLogoName;
    std::string CompanyValue;
    std::string CurrentGarageOffice;
    std::string SelectedTruck;
    std::string OfficeCount;
};

}  // namespace Jov
