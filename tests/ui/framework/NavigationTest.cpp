/*
 * Exercises navigation between views by class name, with one subscribed view of each of two
 * classes and a second map view whose subscription is refused. NavigateTo activates the subscribed
 * view that bears the name and deactivates the other subscribed ones, while the refused view stays
 * as it was throughout.
 */
#include "support/EngineTest.h"
#include "ui/framework/ViewBase.h"

namespace {

struct NavigationMapView : Jov::ViewBase {
    ENGINE_COPYABLE(Jov::ViewBase);
};
struct NavigationGarageView : Jov::ViewBase {
    ENGINE_COPYABLE(Jov::ViewBase);
};

class NavigationTest : public testing_support::EngineTest {};

// The navigation kit reaches views by their class names; a name nothing answers to is refused, never a crash.
TEST_F(NavigationTest, NavigatingShowsTheNamedViewAndAnUnknownNameOnlyHidesEverything) {
    auto* map = NewObject("Map")->Add<NavigationMapView>();
    auto* garage = NewObject("Garage")->Add<NavigationGarageView>();
    auto* second = NewObject("SecondMap")->Add<NavigationMapView>();
    ASSERT_EQ(map->ViewName(), "NavigationMapView");
    EXPECT_TRUE(map->Subscribe());
    EXPECT_TRUE(garage->Subscribe());
    EXPECT_FALSE(second->Subscribe()) << "the first view of a class stays registered";

    map->NavigateTo("NavigationGarageView");
    EXPECT_FALSE(map->gameObject().activeSelf());
    EXPECT_TRUE(garage->gameObject().activeSelf());

    garage->NavigateTo("NoSuchView");
    EXPECT_FALSE(map->gameObject().activeSelf());
    EXPECT_FALSE(garage->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf()) << "an unregistered view is not the service's to hide";

    // Only the two accepted subscriptions are withdrawn; the refused one left nothing behind to
    // remove.
    map->UnSubscribe();
    garage->UnSubscribe();
}

}  // namespace
