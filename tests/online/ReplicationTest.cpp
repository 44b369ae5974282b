// The game's replication of trucks, characters and animators against the in-process server and a scripted
// peer in a started room. The copies are linked here as the spawner would link them.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/play/RemotePlayersReadout.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "multiplayer/DisableComponentOnOnline.h"
#include "multiplayer/MpCharacterController.h"
#include "multiplayer/NetworkAnimatorCustom.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "multiplayer/TireRotate.h"
#include "net/client/ClientEventHandler.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/NetworkPhysics.h"
#include "net/client/component/NetworkTransform.h"
#include "net/data/message/AnimatorData.h"
#include "net/data/message/DisableCharacterMessage.h"
#include "net/data/message/EnableCharacterMessage.h"
#include "net/data/types/NetworkEntityData.h"
#include "support/online/OnlineGameTest.h"
#include "truck/RimKeeper.h"
#include "world/JovSceneManager.h"

namespace {

namespace Data = TorvenNet::Data;
namespace Types = Data::DataTypes;
using Data::Message::AnimatorData;
using engine::AnimatorParameterType;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using online_testing::ScriptedPeer;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet::Client::Component::NetworkIdentity;
using TorvenNet::Client::Component::NetworkTransform;
using TorvenNet_::Components::NetworkAnimatorCustom;
using TorvenNet_::Components::TireRotate;
using TorvenNet_::Management::General::NetworkManager;
using Channel = platform::transport::KcpChannel;

// The physics step in seconds. The step counts, the easing powers and the wheel angles expected
// below are all worked from it.
constexpr double kStep = 0.02;

// The character's clips: a jump on its trigger, which marks its start with an event.
std::unique_ptr<engine::AnimatorController> CharacterClips() {
    // The order of the parameters matters: the animator test expects Speed, Weapon and Grounded at
    // entries 0, 1 and 2 of a sent set. Jump stands between them here so that leaving out a
    // trigger has to close the gap, not just shorten the end.
    auto controller = std::make_unique<engine::AnimatorController>("Character");
    controller->parameters = {{"Speed", AnimatorParameterType::Float, 0, 0, false},
                              {"Jump", AnimatorParameterType::Trigger, 0, 0, false},
                              {"Weapon", AnimatorParameterType::Int, 0, 0, false},
                              {"Grounded", AnimatorParameterType::Bool, 0, 0, false}};
    engine::AnimatorLayer base;
    base.name = "Base";
    // The "Jumped" event sits at time 0 of the jump state and no transition leads back out of that
    // state, so counting the event counts how often the trigger took effect.
    base.states = {{"Idle", 1, true, {}}, {"Jumping", 1, false, {{0, "Jumped"}}}};
    base.transitions.push_back({"", "Jumping", {{"Jump", engine::AnimatorConditionMode::If, 0}}, 0});
    controller->layers.push_back(base);
    return controller;
}

// Each case starts in a running game scene with two players, the local one and the scripted peer
// Blake, and with Blake's spawned objects removed. A case then builds the copies it needs with
// Shared or BlakesTruck, lets Blake send, and steps the game until the result shows. Nothing sent
// by either side can be checked before the game has been stepped.
class ReplicationTest : public online_testing::OnlineGameTest {
protected:
    ReplicationTest() : clips(CharacterClips()) {}

    void SetUp() override {
        // The order follows the real flow and each wait guards the next call: the panel brings up
        // the local player, the room needs that player, Blake needs the room's id to join, and the
        // start comes only once the local game has Blake in its player table.
        OnlineGameTest::SetUp();
        Jov::Events::UIMenu::ShowOnlinePanel.Call();
        ASSERT_TRUE(StepUntil([&] { return Network().LocalPlayer != nullptr; })) << Seen();
        blake = &NamedPeer("Blake");
        TorvenNet_::Management::Lobby::Runtime::RuntimeRoom record;
        record.RoomName = "Convoy";
        record.MaximumPlayerCount = 8;
        Jov::Events::UIMenu::CreateRoomEvent.Call(record);
        // The room id is negative until the server has answered, so zero already counts as a real
        // room.
        ASSERT_TRUE(StepUntil([&] { return RoomId() >= 0; })) << ServerSeen();
        blake->JoinRoom(RoomId());
        ASSERT_TRUE(StepUntil([&] { return Network().NetworkPlayers.contains(blake->ConnectionId()); }));
        Jov::Events::UIMenu::StartRoomEvent.Call();
        ASSERT_TRUE(StepUntil(
            [&] {
                // The scene manager is looked up afresh on each try and may be null while scenes
                // change.
                const auto* scenes = Jov::JovSceneManager::Instance.get();
                return scenes && scenes->currentSceneType == Jov::JovSceneType::GameScene;
            },
            60 * 20));
        StepSeconds(0.5);
        ASSERT_TRUE(Jov::GameManager::Instance->onlineMode);
        // The spawner builds Blake's truck and character from his record; these cases build their own copies,
        // so the spawner's go.
        ASSERT_TRUE(StepUntil([&] { return Blake().CarIdentity && Blake().CharacterIdentity; }, 60 * 20));
        engine::World::DestroyNow(&Blake().CarIdentity->gameObject());
        engine::World::DestroyNow(&Blake().CharacterIdentity->gameObject());
        // Several cases count log lines exactly or expect none, so whatever the setup logged has
        // to go first.
        log().Clear();
    }

    NetworkManager& Network() { return *NetworkManager::Instance(); }
    int RoomId() { return Network().RoomManager->CurrentRoomData->RoomId; }
    int LocalId() { return Network().LocalClientData->ConnectionId; }
    TorvenNet::Client::Component::NetworkPlayer& Blake() { return *Network().NetworkPlayers.at(blake->ConnectionId()); }

    // An object with an identity and a transform component, linked to its player as the spawner links it.
    NetworkTransform* Shared(const std::string& name, bool local, Types::EntityDataType kind, Vector3 at) {
        GameObject* object = NewObject(name);
        object->transform().setPosition(at);
        auto* sync = object->Add<NetworkTransform>();
        auto* identity = object->Add<NetworkIdentity>();
        identity->IsLocalPlayer = local;
        identity->ConnectionID = local ? LocalId() : blake->ConnectionId();
        identity->EntityData.EntityDataType = kind;
        auto& player = local ? *Network().LocalPlayer : Blake();
        (kind == Types::EntityDataType::Car ? player.CarIdentity : player.CharacterIdentity) = identity;
        return sync;
    }

    // Blake's truck as this game shows it, with one wheel on each side.
    NetworkTransform* BlakesTruck(Vector3 at) {
        NetworkTransform* truck = Shared("BlakeTruck", false, Types::EntityDataType::Car, at);
        // The thresholds are set before Initialize and kept tiny, so that they do not hide the
        // small moves these cases measure.
        truck->PositionThreshold = 0.001f;
        truck->RotationThreshold = 0.001f;
        truck->Initialize(nullptr);
        rightWheel = NewObject("RightWheel");
        rightWheel->transform().SetParent(&truck->transform(), false);
        // Only the right wheel gets a rim with a caliper. The caliper hangs under the wheel and
        // would turn with it, which is why the first case expects it to be switched off.
        auto* rim = rightWheel->Add<Jov::RimKeeper>();
        caliper = NewObject("Caliper");
        caliper->transform().SetParent(&rightWheel->transform(), false);
        rim->caliperTransformFront = &caliper->transform();
        leftWheel = NewObject("LeftWheel");
        leftWheel->transform().SetParent(&truck->transform(), false);
        tyres = truck->gameObject().Add<TireRotate>();
        // The right wheels come first and the left ones second. Swapping the lists would swap the
        // turning directions that the first case checks.
        tyres->Init({&rightWheel->transform()}, {&leftWheel->transform()}, truck);
        return truck;
    }

    // Sends one pose for Blake with no rotation, over the unreliable channel and by way of the
    // server. It does not step the game, so calling it several times in a row makes the states
    // arrive together.
    void BlakeSends(Types::EntityDataType kind, Vector3 at) {
        Types::NetworkEntityData state(blake->ConnectionId(), RoomId(), kind,
                                       Types::TransformData({at.x, at.y, at.z}, {0, 0, 0, 1}, 0));
        blake->Send(state, Channel::Unreliable);
    }

    // Filters everything the peer has received so far and takes nothing out, so a second call
    // returns the earlier messages again. Cases that look for something new compare two counts or
    // search for a message that could not have come before.
    template <class T>
    std::vector<std::shared_ptr<T>> ReceivedBy(const ScriptedPeer& peer) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& message : peer.Received())
            if (auto typed = std::dynamic_pointer_cast<T>(message)) found.push_back(std::move(typed));
        return found;
    }

    // Physics time as a count of steps. It is left as a fraction, so callers round it or compare
    // with a small tolerance.
    static double Steps() { return engine::Time::fixedStepTime() / kStep; }

    // Animators get only a raw pointer to this controller, so the fixture owns it for the length
    // of the case.
    std::unique_ptr<engine::AnimatorController> clips;
    ScriptedPeer* blake = nullptr;
    GameObject* rightWheel = nullptr;
    GameObject* leftWheel = nullptr;
    GameObject* caliper = nullptr;
    TireRotate* tyres = nullptr;
};

// One call of DataApplied, with the step count at which it came, so that both the order and the
// spacing of states can be checked.
struct Applied {
    Types::TransformData prev, next;
    double step;
};

TEST_F(ReplicationTest, ACopyWaitsWhereItWasBuiltThenEasesAFifthOfTheGapPerStepWithItsWheelsTurning) {
    NetworkTransform* truck = BlakesTruck({100, 0, 50});
    std::vector<Applied> applied;
    truck->DataApplied += {[&](Types::TransformData prev, Types::TransformData next) {
        applied.push_back({prev, next, Steps()});
    }};
    EXPECT_FALSE(caliper->activeSelf()) << "calipers do not spin with the wheel";

    content::play::RemotePlayersReadout readout;
    StepSeconds(0.5);
    EXPECT_LT(Vector3::Distance(truck->transform().position(), {100, 0, 50}), 1e-4f)
        << "no glide to the origin before the owner's first state";
    EXPECT_EQ(readout.TakeLines(), std::vector<std::string>{"Other truck: Blake at 100.0, 0.0, 50.0"});
    StepSeconds(0.5);
    EXPECT_TRUE(readout.TakeLines().empty()) << "once a second";

    BlakeSends(Types::EntityDataType::Car, {101, 0, 50});
    ASSERT_TRUE(StepUntil([&] { return !applied.empty(); }));
    EXPECT_EQ(tyres->Velocity.x, 0) << "the first state follows the empty record: no motion";
    StepSeconds(0.2);
    ASSERT_EQ(applied.size(), 1u);
    // The step that applies a state also eases toward it, hence the one added. Ten steps later
    // that makes 11, and a gap of 1 has shrunk to 0.8^11, about 0.086, leaving the truck near x =
    // 100.914.
    const int steps = static_cast<int>(std::lround(Steps() - applied[0].step)) + 1;
    ASSERT_GE(steps, 10);
    EXPECT_NEAR(101 - truck->transform().position().x, std::pow(0.8, steps), 1e-4);
    EXPECT_NEAR(truck->transform().position().z, 50, 1e-4);

    // The next state's frame turns the wheels once, by half the motion per step in degrees, each side its way.
    BlakeSends(Types::EntityDataType::Car, {102, 0, 50});
    // The angles are read as soon as the second state is applied, because the wheels go on
    // spinning afterwards. Moving 1 in a step of 0.02 s is 50 per second, and half of that is the
    // 25 degrees expected. Euler angles are read from 0 to 360, so the left wheel's -25 shows as
    // 335.
    ASSERT_TRUE(StepUntil([&] { return applied.size() == 2; }));
    EXPECT_GT(tyres->Velocity.x, 0);
    EXPECT_NEAR(rightWheel->transform().localEulerAngles().x, 25, 0.01) << "forward";
    EXPECT_NEAR(leftWheel->transform().localEulerAngles().x, 360 - 25, 0.01) << "backward";

    // Motion along z turns no wheel, and the spin dies away.
    const Quaternion turned = rightWheel->transform().localRotation();
    // Three seconds let the spin from the second state run out. Without this wait its last turning
    // would be mistaken for an effect of the move along z.
    StepSeconds(3);
    const Quaternion still = rightWheel->transform().localRotation();
    BlakeSends(Types::EntityDataType::Car, {102, 0, 52});
    ASSERT_TRUE(StepUntil([&] { return applied.size() == 3; }));
    StepSeconds(0.2);
    // The wheel did go on turning after the frame checked above. The last check takes the absolute
    // value because a quaternion and its negative are the same rotation.
    EXPECT_NE(Quaternion::Dot(turned, still), 1.0f);
    EXPECT_NEAR(std::fabs(Quaternion::Dot(rightWheel->transform().localRotation(), still)), 1.0, 1e-5);
}

TEST_F(ReplicationTest, ABurstOfFiveDropsTwoThenAppliesOnePerStepAndReportsOnlyThose) {
    NetworkTransform* truck = BlakesTruck({0, 0, 10});
    std::vector<Applied> applied;
    truck->DataApplied += {[&](Types::TransformData prev, Types::TransformData next) {
        applied.push_back({prev, next, Steps()});
    }};
    std::size_t mostWaiting = 0;
    // The fifth message has to be in the queue when this listener runs for the reading to reach 5.
    // The listener is added after BlakesTruck has called Initialize on the truck.
    Listen(ClientEventHandler::OnNetworkEntityReceived, [&](std::shared_ptr<Types::NetworkEntityData>) {
        mostWaiting = std::max(mostWaiting, truck->DataQueue.size());
    });
    // No step is taken between the sends, so all five wait together. The two oldest are dropped
    // and x = 3, 4 and 5 are left to be applied in that order.
    for (int x = 1; x <= 5; ++x) BlakeSends(Types::EntityDataType::Car, {static_cast<float>(x), 0, 10});
    ASSERT_TRUE(StepUntil([&] { return applied.size() == 3; }));
    // The extra ten steps show that no fourth state follows the three.
    StepSeconds(0.2);
    ASSERT_EQ(mostWaiting, 5u) << "the five arrived in one tick";
    ASSERT_EQ(applied.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(applied[i].next.Position.X, 3.0f + i);
    EXPECT_TRUE(applied[0].prev == Types::TransformData()) << "the first follows the record the copy began with";
    // The previous state is the last one applied, here 3, so dropped states never show up as
    // motion to the wheels.
    EXPECT_FLOAT_EQ(applied[1].prev.Position.X, 3);
    EXPECT_NEAR(applied[1].step - applied[0].step, 1, 1e-6) << "one per step";
    EXPECT_NEAR(applied[2].step - applied[1].step, 1, 1e-6);
}

TEST_F(ReplicationTest, TheLocalTruckSendsEveryStepUnderItsRealIdAndSavesBandwidthOnlyAfterTheFirstSecond) {
    NetworkTransform* truck = Shared("LocalTruck", true, Types::EntityDataType::Car, {5, 0, 5});
    // Saving is asked for before Initialize, which turns it off for the first second. That way a
    // truck standing still is still announced to the others.
    truck->BandwidthSaving = true;
    std::vector<double> sentAt;
    // The game's own truck sends beside this one.
    const NetworkIdentity* identity = truck->gameObject().Get<NetworkIdentity>();
    Listen(ClientEventHandler::OnSendTransformData, [&, identity](NetworkIdentity* sent) {
        if (sent == identity) sentAt.push_back(Steps());
    });
    truck->Initialize(nullptr);
    ASSERT_EQ(sentAt.size(), 1u) << "the first state leaves at once";
    EXPECT_FALSE(truck->BandwidthSaving);

    const double start = Steps();
    StepSeconds(0.5);
    const int steps = static_cast<int>(std::lround(Steps() - start));
    // The one is the state sent from within Initialize, and the rest come one per step. Half a
    // second gives about 25 of them.
    EXPECT_EQ(static_cast<int>(sentAt.size()), 1 + steps) << "one per physics step, standing still";
    // Blake also receives the states of the game's own truck, so this count is a lower bound only.
    // Both trucks send under the local id, which is why the checks on the last message hold
    // whichever truck it came from, while the position 5 has to be searched for.
    ASSERT_TRUE(StepUntil([&] {
        return static_cast<int>(ReceivedBy<Types::NetworkEntityData>(*blake).size()) >= steps;
    }));
    const auto received = ReceivedBy<Types::NetworkEntityData>(*blake);
    EXPECT_EQ(received.back()->ConnectionId, LocalId());
    EXPECT_EQ(received.back()->RoomId, RoomId());
    EXPECT_EQ(received.back()->EntityDataType, Types::EntityDataType::Car);
    EXPECT_TRUE(std::any_of(received.begin(), received.end(),
                            [](const auto& state) { return state->TransformData.Position.X == 5; }));

    // After a second of real time the template's saving applies: a truck standing still sends nothing, and a
    // move past the threshold goes at the next step.
    StepSeconds(0.6);
    EXPECT_TRUE(truck->BandwidthSaving);
    const std::size_t quiet = sentAt.size();
    StepSeconds(0.5);
    EXPECT_EQ(sentAt.size(), quiet);
    // One move gives exactly one send: once the new place has gone out, the truck counts as
    // standing still again.
    truck->transform().setPosition({5.2f, 0, 5});
    // The next physics step: a frame is shorter than a step, so it may come a frame later.
    EXPECT_TRUE(StepUntil([&] { return sentAt.size() > quiet; }, 2));
    EXPECT_EQ(sentAt.size(), quiet + 1);
}

TEST_F(ReplicationTest, CharactersAppearHalfASecondAfterLeavingTheTruckWhereTheyStandAndGoOnEntering) {
    content::play::RemotePlayersReadout readout;
    // The game's own character leaves the truck and walks on while the message waits.
    NetworkTransform* own = Shared("LocalCharacter", true, Types::EntityDataType::Character, {1, 0, 1});
    own->gameObject().SetActive(false);
    Jov::Events::GamePlay::ExitedTruck.Call();
    // The two waits add up to 0.4 s, still short of the half second. The character moves between
    // them, so a message built when the event was raised would carry (1, 0, 1) and one built when
    // it is sent carries (6, 0, 7).
    StepSeconds(0.25);
    own->transform().setPosition({6, 0, 7});
    StepSeconds(0.15);
    EXPECT_TRUE(ReceivedBy<Data::Message::EnableCharacterMessage>(*blake).empty()) << "not before half a second";
    ASSERT_TRUE(StepUntil([&] { return !ReceivedBy<Data::Message::EnableCharacterMessage>(*blake).empty(); }));
    const auto enable = ReceivedBy<Data::Message::EnableCharacterMessage>(*blake).front();
    EXPECT_EQ(enable->ConnectionId, LocalId());
    EXPECT_EQ(enable->ActorNumber, Network().LocalClientData->ActorNumber);
    EXPECT_FLOAT_EQ(enable->CharacterTransform.Position.X, 6);
    EXPECT_FLOAT_EQ(enable->CharacterTransform.Position.Z, 7);
    Jov::Events::GamePlay::EnteredTruck.Call();
    // The limit of ten frames is part of the check. A frame is shorter than a 0.02 s step, so ten
    // of them stay under 0.2 s and a half-second delay like the one on leaving would fail.
    ASSERT_TRUE(StepUntil([&] { return !ReceivedBy<Data::Message::DisableCharacterMessage>(*blake).empty(); }, 10));
    EXPECT_EQ(ReceivedBy<Data::Message::DisableCharacterMessage>(*blake).front()->ConnectionId, LocalId());

    // Blake's character, built hidden, shows where Blake stands and goes again.
    NetworkTransform* theirs = Shared("BlakeCharacter", false, Types::EntityDataType::Character, {});
    // Initialize runs while the object is still active, and only then is it hidden. The copy must
    // hear the later message although it is inactive.
    theirs->Initialize(nullptr);
    theirs->gameObject().SetActive(false);
    // The match is exact, so it also shows that the local character gives no line of its own.
    EXPECT_EQ(readout.TakeLines(), std::vector<std::string>{"Other character: Blake hidden"});
    Data::Message::EnableCharacterMessage shown(blake->ConnectionId(), 1, Types::TransformData({3, 0, 4}, {0, 0, 0, 1}, 0));
    blake->Send(shown);
    ASSERT_TRUE(StepUntil([&] { return theirs->gameObject().activeSelf(); }));
    // The pose in the message is written to the identity's record too, not just used to show the
    // object.
    EXPECT_FLOAT_EQ(theirs->gameObject().Get<NetworkIdentity>()->EntityData.TransformData.Position.Z, 4);
    EXPECT_EQ(readout.TakeLines(), std::vector<std::string>{"Other character: Blake shown"});
    Data::Message::DisableCharacterMessage hidden(blake->ConnectionId(), 1);
    blake->Send(hidden);
    ASSERT_TRUE(StepUntil([&] { return !theirs->gameObject().activeSelf(); }));
    EXPECT_EQ(readout.TakeLines(), std::vector<std::string>{"Other character: Blake hidden"});
    EXPECT_TRUE(log().Contains("EnableCharacterMessage received! " + std::to_string(blake->ConnectionId())));
}

TEST_F(ReplicationTest, AnimatorValuesTravelEveryQuarterSecondAndATriggerFiresOnceOnTheCopy) {
    // The game's character: its values reach Blake at once and then every 0.25 s, triggers left out.
    NetworkTransform* own = Shared("LocalCharacter", true, Types::EntityDataType::Character, {});
    auto* ownAnimator = own->gameObject().Add<engine::Animator>();
    ownAnimator->setController(clips.get());
    ownAnimator->SetFloat("Speed", 0.5f);
    ownAnimator->SetInteger("Weapon", 2);
    ownAnimator->SetBool("Grounded", true);
    auto* ownSync = own->gameObject().Add<NetworkAnimatorCustom>();
    ownSync->SendInterval = 0.25f;
    ownSync->Initialize(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !ReceivedBy<AnimatorData>(*blake).empty(); }));
    // Counting starts from here because the first set leaves at once, outside the interval. In the
    // next second four are due at 0.25 s each, and one more or less is allowed for where the
    // second begins and ends.
    const std::size_t first = ReceivedBy<AnimatorData>(*blake).size();
    StepSeconds(1);
    const auto sets = ReceivedBy<AnimatorData>(*blake);
    EXPECT_GE(sets.size() - first, 3u);
    EXPECT_LE(sets.size() - first, 5u);
    const auto& entries = sets.back()->Parameter.Parameters;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name(), "Speed");
    EXPECT_FLOAT_EQ(entries[0].defaultFloat(), 0.5f);
    EXPECT_EQ(entries[1].name(), "Weapon");
    EXPECT_EQ(entries[1].defaultInt(), 2);
    EXPECT_EQ(entries[2].name(), "Grounded");
    EXPECT_TRUE(entries[2].defaultBool());
    EXPECT_EQ(sets.back()->ConnectionId, LocalId());
    Jov::Events::Multiplayer::AnimatorSetTriggerEvent.Call("Jump");
    ASSERT_TRUE(StepUntil([&] {
        const auto latest = ReceivedBy<AnimatorData>(*blake);
        for (const auto& set : latest)
            if (set->Parameter.Parameters.size() == 1 && set->Parameter.Parameters[0].type() == Types::AnimatorParameterType::Trigger)
                return true;
        return false;
    }));

    // Blake's values and trigger on the copy; a name its animator lacks is passed over.
    NetworkTransform* theirs = Shared("BlakeCharacter", false, Types::EntityDataType::Character, {});
    auto* animator = theirs->gameObject().Add<engine::Animator>();
    animator->setController(clips.get());
    theirs->gameObject().Add<NetworkAnimatorCustom>()->Initialize(nullptr);
    AnimatorData data;
    data.ConnectionId = blake->ConnectionId();
    data.RoomId = RoomId();
    // The last three arguments are the bool, float and int values, and the type tells which one
    // counts. Dance stands before Weapon on purpose: Weapon reaching 3 proves that an unknown name
    // does not stop the entries after it.
    data.Parameter.AddParameter("Speed", Types::AnimatorParameterType::Float, false, 0.75f, 0);
    data.Parameter.AddParameter("Dance", Types::AnimatorParameterType::Float, false, 1, 0);
    data.Parameter.AddParameter("Weapon", Types::AnimatorParameterType::Int, false, 0, 3);
    data.Parameter.AddParameter("Grounded", Types::AnimatorParameterType::Bool, true, 0, 0);
    data.Parameter.AddParameter("Jump", Types::AnimatorParameterType::Trigger, false, 0, 0);
    blake->Send(data);
    ASSERT_TRUE(StepUntil([&] { return animator->GetInteger("Weapon") == 3; }));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.75f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    // The wait gives a trigger that was left set, or applied twice, time to fire again before the
    // events are counted.
    StepSeconds(0.5);
    int jumps = 0;
    for (const auto& fired : engine::Animator::Test::FiredEvents(*animator)) jumps += fired.functionName == "Jumped";
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(log().Contains("Dance"));
}

TEST_F(ReplicationTest, ARemoteCharacterWalksAtTheDistanceBetweenTwoStates) {
    NetworkTransform* theirs = Shared("BlakeCharacter", false, Types::EntityDataType::Character, {});
    auto* animator = theirs->gameObject().Add<engine::Animator>();
    animator->setController(clips.get());
    auto* walker = theirs->gameObject().Add<TorvenNet_::Components::MpCharacterController>();
    theirs->Initialize(nullptr);
    walker->SetAnimator(animator);
    int applied = 0;
    theirs->DataApplied += {[&](Types::TransformData, Types::TransformData) { ++applied; }};
    // Each state is applied before the next is sent, so neither is dropped and the second is
    // measured from the first.
    for (const Vector3 at : {Vector3{3, 0, 4}, Vector3{3.2f, 0, 3.9f}}) {
        BlakeSends(Types::EntityDataType::Character, at);
        const int expected = applied + 1;
        ASSERT_TRUE(StepUntil([&] { return applied == expected; }));
        if (expected == 1) {
            // Measured from the empty record, the walk to (3, 0, 4) would give a large speed for
            // one state. The character stays at 0 until there are two real states to compare.
            EXPECT_EQ(animator->GetFloat("Speed"), 0) << "no step from the empty record";
        }
    }
    // The value is the 0.2 moved along x plus the 0.1 moved along z, each without its sign. The
    // straight line between the two points would be only about 0.224.
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.3, 1e-5);

    // Without an animator the state is still applied, and the missing animator is reported once
    // for that one state.
    walker->SetAnimator(nullptr);
    BlakeSends(Types::EntityDataType::Character, {4, 0, 4});
    ASSERT_TRUE(StepUntil([&] { return applied == 3; }));
    EXPECT_EQ(log().Count("Animator can not be null!"), 1);
}

TEST_F(ReplicationTest, StrayUnknownNonFiniteAndForeignStatesChangeNothing) {
    NetworkTransform* truck = BlakesTruck({20, 0, 20});
    const auto state = [&](int connectionId, int roomId, float x) {
        return std::make_shared<Types::NetworkEntityData>(connectionId, roomId, Types::EntityDataType::Car,
                                                          Types::TransformData({x, 0, 20}, {0, 0, 0, 1}, 0));
    };
    // Raised on the hub as the client module would: the server writes the real room id, so only a faulty
    // server could send these.
    ClientEventHandler::OnNetworkEntityReceived.Call(state(blake->ConnectionId(), RoomId() + 1, 30));
    EXPECT_TRUE(truck->DataQueue.empty());
    EXPECT_TRUE(log().Lines().empty());
    ClientEventHandler::OnNetworkEntityReceived.Call(state(999, RoomId(), 30));
    EXPECT_EQ(log().Count("NetworkPlayer not found! ConnectionId: 999 | RoomId: " + std::to_string(RoomId())), 1);

    // A send raised for another player's object sends nothing.
    // (The game's own truck sends all the while, under the game's id.)
    const auto foreign = [&] {
        const auto states = ReceivedBy<Types::NetworkEntityData>(*blake);
        return std::count_if(states.begin(), states.end(),
                             [&](const auto& state) { return state->ConnectionId != LocalId(); });
    };
    const auto before = foreign();
    ClientEventHandler::OnSendTransformData.Call(truck->gameObject().Get<NetworkIdentity>());
    StepSeconds(0.2);
    EXPECT_EQ(foreign(), before);

    // Non-finite states are dropped with one line for the connection; the copy keeps its pose.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The bad value sits in y only, so one bad component is enough to drop a state. Three bad
    // states must still leave a single log line.
    for (const float bad : {nan, infinity, -infinity}) BlakeSends(Types::EntityDataType::Car, {20, bad, 20});
    StepSeconds(0.3);
    EXPECT_EQ(log().Count("non-finite"), 1);
    // This also catches a NaN that got through, since a comparison with NaN is false and the check
    // would fail.
    EXPECT_LT(Vector3::Distance(truck->transform().position(), {20, 0, 20}), 1e-4f);
}

TEST_F(ReplicationTest, APausedGameLeavesTheWheelsAtFiniteAngles) {
    NetworkTransform* truck = BlakesTruck({0, 0, 0});
    // Worked in the frame phase, where a paused game's time step is 0.
    truck->SyncUpdateType = TorvenNet::Client::Component::UpdateType::EveryFrame;
    int applied = 0;
    truck->DataApplied += {[&](Types::TransformData, Types::TransformData) { ++applied; }};
    engine::Time::setTimeScale(0);
    // The first state gives no motion, as it follows the empty record. The second and third each
    // move 1 in a time step of 0, where a plain division would give an infinite speed and ruin the
    // rotation.
    for (int x = 1; x <= 3; ++x) {
        BlakeSends(Types::EntityDataType::Car, {static_cast<float>(x), 0, 0});
        ASSERT_TRUE(StepUntil([&] { return applied == x; }));
    }
    const Quaternion q = rightWheel->transform().localRotation();
    for (const float value : {q.x, q.y, q.z, q.w}) EXPECT_TRUE(std::isfinite(value));
    EXPECT_TRUE(std::isfinite(tyres->Velocity.x));
    // The time scale belongs to the engine's clock and not to this fixture, so the case sets it
    // back itself.
    engine::Time::setTimeScale(1);
}

// The game-side helpers of online play.
TEST_F(ReplicationTest, OnlineOnlyObjectsStepAsideAndThePhysicsComponentCapturesItsBody) {
    GameObject* offlineOnly = NewObject("OfflineOnly");
    offlineOnly->Add<TorvenNet_::Helper::DisableComponentOnOnline>();
    // Two frames are enough for the object to start and switch itself off, as the setup has
    // already put the game in online mode.
    Step(2);
    EXPECT_FALSE(offlineOnly->activeSelf());

    NetworkTransform* truck = BlakesTruck({0, 0, 0});
    auto* body = truck->gameObject().Add<engine::Rigidbody>();
    body->setVelocity({1, 2, 3});
    // Order matters here: the identity exists before this component is added, and the link between
    // them is there before Initialize. The body is added earlier as well, because Initialize looks
    // for it on the same object.
    auto* physics = truck->gameObject().Add<TorvenNet::Client::Component::NetworkPhysics>();
    EXPECT_EQ(truck->gameObject().Get<NetworkIdentity>()->NetworkPhysics.get(), physics);
    physics->Initialize(nullptr);
    EXPECT_TRUE(physics->IsInitialized);
    EXPECT_EQ(physics->TargetRigidbody.get(), body);
}

}  // namespace
