/*
 * Checks three ways of keeping a single object: a component that is found or made on first access,
 * a plain service made on demand, and a component that survives scene loads and removes later
 * copies. Radio is a minimal subclass that counts its awake calls.
 */
#include "core/managers/DontDestroyer.h"
#include "core/managers/MonoSingleton.h"
#include "core/managers/ServiceLocator.h"
#include "support/EngineTest.h"

namespace {

class Radio final : public Jov::MonoSingleton<Radio> {
public:
    // Static, so the count outlasts each object and test; the fixture resets it to 0.
    static inline int awakeCalls = 0;
    void SubclassAwake() override { ++awakeCalls; }
};

class SingletonTest : public testing_support::EngineTest {
protected:
    SingletonTest() { Radio::awakeCalls = 0; }
};

TEST_F(SingletonTest, InstanceWithNoneInTheScenesMakesExactlyOne) {
    Radio* radio = Radio::Instance();
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->gameObject().name(), "Instance of (anonymous namespace)::Radio");
    EXPECT_TRUE(Radio::Exists());
    EXPECT_EQ(Radio::awakeCalls, 1);
    EXPECT_EQ(Radio::Instance(), radio);
    EXPECT_EQ(engine::World::FindAll<Radio>().size(), 1u);
}

TEST_F(SingletonTest, ASecondOneIsWarnedAboutAndDestroyingItSendsTheNextAccessToASearch) {
    Radio* first = NewObject("first")->Add<Radio>();
    Radio* second = NewObject("second")->Add<Radio>();
    EXPECT_EQ(log().Count("Multiple instances of the MonoSingleton class (anonymous namespace)::Radio created.",
                          engine::LogType::Warning),
              1);
    EXPECT_EQ(Radio::Instance(), first);

    engine::World::Destroy(&second->gameObject());
    Step();
    // Destroying the second clears the cached instance although the first still lives. The count
    // stays at 1 because the second never ran SubclassAwake.
    EXPECT_FALSE(Radio::Exists());
    EXPECT_EQ(Radio::Instance(), first);  // found again by search, nothing new made
    EXPECT_EQ(engine::World::FindAll<Radio>().size(), 1u);
    EXPECT_EQ(Radio::awakeCalls, 1);
}

TEST_F(SingletonTest, ServiceLocatorGivesOneObject) {
    // A type local to this test gives the locator an object that no other test can have touched.
    struct Service {
        int calls = 0;
    };
    Service& a = Jov::ServiceLocator<Service>::GetOrCreate();
    ++a.calls;
    EXPECT_EQ(&Jov::ServiceLocator<Service>::GetOrCreate(), &a);
    EXPECT_EQ(Jov::ServiceLocator<Service>::GetOrCreate().calls, 1);
}

TEST_F(SingletonTest, ASecondDontDestroyerDestroysItsOwnObjectAndTheFirstSurvivesLoads) {
    auto build = [](engine::Scene& scene) { scene.CreateRoot("Keeper")->Add<Jov::DontDestroyer>(); };
    LoadScene("Keep", build);
    engine::Ref<Jov::DontDestroyer> first = Jov::DontDestroyer::Instance;
    ASSERT_TRUE(first);
    // Loading the scene again runs build again and makes a second Keeper, which has to remove
    // itself.
    engine::Scenes::Load("Keep");
    Step(2);
    EXPECT_TRUE(first);
    EXPECT_EQ(Jov::DontDestroyer::Instance, first);
    EXPECT_EQ(engine::World::FindAll<Jov::DontDestroyer>().size(), 1u);
}

}  // namespace
