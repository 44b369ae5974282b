#include <gtest/gtest.h>

#include "ui/menu/ProfilePanel.h"

namespace {

// The profile card's driven distance: kilometres as stored, or the miles they make, to the nearest whole mile.
TEST(ProfileDistanceTest, KilometresShowAsTheyAreOrAsTheNearestWholeMile) {
    const struct {
        int kilometres;
        bool miles;
        const char* shown;
    } rows[] = {{1234, false, "1234 KM"}, {1234, true, "765 MPH"}, {100, true, "62 MPH"}, {1, true, "1 MPH"},
                {3, true, "2 MPH"},       {0, true, "0 MPH"},      {0, false, "0 KM"}};
    for (const auto& row : rows)
        EXPECT_EQ(Jov::ProfilePanel::DistanceText(row.kilometres, row.miles), row.shown)
            << row.kilometres << (row.miles ? " in miles" : "");
}

}  // namespace
