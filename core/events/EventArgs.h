#pragma once

// The argument types of the registry's events, declared here so that the registry compiles before the
// subsystems that own them exist. Each later definition must match its declaration below: the same
// namespace, the same name, and for enumerations a scoped enumeration with underlying type int.
//
// How arguments reach handlers (the registry's declarations spell it out):
// - numbers, flags, enumerations, vectors, rotations, colours, the scene load handle: by copy;
// - texts: const std::string&, the publisher's own text;
// - records and lists: T&, the publisher's own object, so a change is seen by later handlers and the publisher;
// - components and other engine objects: T*, the publisher's object or none (never kept beyond the call:
//   a handler that holds on to one takes an engine::Ref).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Quaternion;
struct Color;
class SceneInstance;
template <class T>
class LoadHandle;

class Transform;
class RenderTexture;
class Button;
class AudioSource;
class PanelGroup;
}  // namespace engine

// Records and enumerations of the backend data contract.
namespace MAVO3::Server::Domain::Models {
enum class AchievementType : int;
enum class CityType : int;
enum class CountryType : int;
enum class MissionType : int;
enum class ProfileState : int;
enum class RegionType : int;
enum class SocialMediaType : int;
enum class TutorialState : int;
enum class UpgradeType : int;
enum class VillageType : int;
enum class WeatherCondition : int;

struct AdPlacementData;
struct AzureFunctionError;
struct CustomizeBarData;
struct CustomizeBodyKitData;
struct CustomizeInventoryShop;
struct CustomizePurchaseShop;
struct DailyLoginData;
struct JovCurrency;
struct JovNews;
struct MissionData;
struct MultiplayerCharacter;
struct MultiplayerTruck;
struct RandomPlayer;
struct ViolationCount;

struct IEconomyItem;
template <class T>
struct EconomyItem;
template <class T>
struct EconomyBundle;

struct EconomyAccessoryConsole;
struct EconomyAccessoryEmoji;
struct EconomyAccessoryFan;
struct EconomyAccessoryLeftWindow;
struct EconomyAccessoryWindow;
struct EconomyAccessoryWindshield;
struct EconomyBarBull;
struct EconomyBodyKit;
struct EconomyCash;
struct EconomyCharacter;
struct EconomyDiamond;
struct EconomyHorn;
struct EconomyInterior;
struct EconomyLed;
struct EconomyPaint;
struct EconomyRimFrontLine;
struct EconomyVinyl;
struct EconomyWindowTint;

struct InventoryAccessoryConsole;
struct InventoryAccessoryEmoji;
struct InventoryAccessoryFan;
struct InventoryAccessoryLeftWindow;
struct InventoryAccessoryWindow;
struct InventoryAccessoryWindshield;
struct InventoryBarBull;
struct InventoryBodyKit;
struct InventoryHorn;
struct InventoryInterior;
struct InventoryLed;
struct InventoryPaint;
struct InventoryRimFrontLine;
struct InventoryVinyl;
struct InventoryWindowTint;
}  // namespace MAVO3::Server::Domain::Models

// Records of the backend service's client library.
namespace platform::backend {
struct FunctionExecutionError;
struct PlayFabError;
struct PurchaseReceiptFulfillment;
}  // namespace platform::backend

// Game-server wire records and responses.
namespace TorvenNet::Data::DataTypes {
struct ClientData;
}
namespace TorvenNet::Data::Message::Response::Lobby {
struct CreateRoomResponse;
struct RoomListResponse;
}  // namespace TorvenNet::Data::Message::Response::Lobby

// The game's own network layer. Its namespaces begin with an underscore and a capital letter, which C++
// reserves, so the underscore moves to the end: TorvenNet_.
namespace TorvenNet_::Management::Lobby::Runtime {
struct RuntimePlayer;
struct RuntimeRoom;
}  // namespace TorvenNet_::Management::Lobby::Runtime
namespace TorvenNet_::Management::Spawning {
struct MultiplayerCarPool;
struct MultiplayerCharacterPool;
}  // namespace TorvenNet_::Management::Spawning

namespace Jov {
enum class ConnectionStatus : int;
enum class JovMiniMapCameraType : int;
enum class JovSceneType : int;

// Components.
class FuelStation;
class GarageController;
class MyTrucksCustomizeAccessorySelectionButton;
class MyTrucksCustomizeBarSelectionButton;
class MyTrucksCustomizeBodyKitSelectionButton;
class MyTrucksCustomizeHornSelectionButton;
class MyTrucksCustomizeInteriorSelectionButton;
class MyTrucksCustomizeLedSelectionButton;
class MyTrucksCustomizePaintSelectionButton;
class MyTrucksCustomizeRimSelectionButton;
class MyTrucksCustomizeVinylSelectionButton;
class MyTrucksCustomizeWindowTintSelectionButton;

// Plain records.
struct CharacterPool;
struct CustomizationBarPool;
struct GarageReference;
struct GooglePurchase;
struct PaintColor;
struct TruckPool;

// Types that belong inside a class (`LightsController::FrontLightStatus`). A nested type cannot be declared
// without its class, so each lives in a namespace named after the class, and the class takes it in:
//   class LightsController : ... { public: using FrontLightStatus = Nested::LightsController::FrontLightStatus;
// with the enumeration defined in that namespace.
namespace Nested {
namespace CargoLoadBarrierController {
enum class DoorType : int;
}
namespace GarageController {
enum class LevelGarage : int;
}
namespace LightsController {
enum class BrakeLightStatus : int;
enum class FrontLightStatus : int;
enum class ReverseLightStatus : int;
enum class SignalLightStatus : int;
}  // namespace LightsController
namespace ScenePartCollider {
enum class ScenePartColliderType : int;
}
namespace SoundManager {
struct RadioSongs;
}
namespace TrafficLight {
enum class TrafficLightColor : int;
}
namespace TravelDeliveryPanel {
enum class Parkmode : int;
}
}  // namespace Nested
}  // namespace Jov

// Short names for the registry's declarations (Args::JovCurrency, Args::Nested::LightsController::...).
namespace Jov::Events::Args {
using ::engine::AudioSource;
using ::engine::Button;
using ::engine::Color;
using ::engine::PanelGroup;
using ::engine::Quaternion;
using ::engine::RenderTexture;
using SceneLoadHandle = ::engine::LoadHandle<::engine::SceneInstance>;  // an asynchronous scene load by key
using ::engine::Transform;
using ::engine::Vector2;
using ::engine::Vector2Int;
using ::engine::Vector3;

using ::MAVO3::Server::Domain::Models::AchievementType;
using ::MAVO3::Server::Domain::Models::AdPlacementData;
using ::MAVO3::Server::Domain::Models::AzureFunctionError;
using ::MAVO3::Server::Domain::Models::CityType;
using ::MAVO3::Server::Domain::Models::CountryType;
using ::MAVO3::Server::Domain::Models::CustomizeBarData;
using ::MAVO3::Server::Domain::Models::CustomizeBodyKitData;
using ::MAVO3::Server::Domain::Models::CustomizeInventoryShop;
using ::MAVO3::Server::Domain::Models::CustomizePurchaseShop;
using ::MAVO3::Server::Domain::Models::DailyLoginData;
using ::MAVO3::Server::Domain::Models::EconomyAccessoryConsole;
using ::MAVO3::Server::Domain::Models::EconomyAccessoryEmoji;
using ::MAVO3::Server::Domain::Models::EconomyAccessoryFan;
using ::MAVO3::Server::Domain::Models::EconomyAccessoryLeftWindow;
using ::MAVO3::Server::Domain::Models::EconomyAccessoryWindow;
using ::MAVO3::Server::Domain::Models::EconomyAccessoryWindshield;
using ::MAVO3::Server::Domain::Models::EconomyBarBull;
using ::MAVO3::Server::Domain::Models::EconomyBodyKit;
using ::MAVO3::Server::Domain::Models::EconomyBundle;
using ::MAVO3::Server::Domain::Models::EconomyCash;
using ::MAVO3::Server::Domain::Models::EconomyCharacter;
using ::MAVO3::Server::Domain::Models::EconomyDiamond;
using ::MAVO3::Server::Domain::Models::EconomyHorn;
using ::MAVO3::Server::Domain::Models::EconomyInterior;
using ::MAVO3::Server::Domain::Models::EconomyItem;
using ::MAVO3::Server::Domain::Models::EconomyLed;
using ::MAVO3::Server::Domain::Models::EconomyPaint;
using ::MAVO3::Server::Domain::Models::EconomyRimFrontLine;
using ::MAVO3::Server::Domain::Models::EconomyVinyl;
using ::MAVO3::Server::Domain::Models::EconomyWindowTint;
using ::MAVO3::Server::Domain::Models::IEconomyItem;
using ::MAVO3::Server::Domain::Models::InventoryAccessoryConsole;
using ::MAVO3::Server::Domain::Models::InventoryAccessoryEmoji;
using ::MAVO3::Server::Domain::Models::InventoryAccessoryFan;
using ::MAVO3::Server::Domain::Models::InventoryAccessoryLeftWindow;
using ::MAVO3::Server::Domain::Models::InventoryAccessoryWindow;
using ::MAVO3::Server::Domain::Models::InventoryAccessoryWindshield;
using ::MAVO3::Server::Domain::Models::InventoryBarBull;
using ::MAVO3::Server::Domain::Models::InventoryBodyKit;
using ::MAVO3::Server::Domain::Models::InventoryHorn;
using ::MAVO3::Server::Domain::Models::InventoryInterior;
using ::MAVO3::Server::Domain::Models::InventoryLed;
using ::MAVO3::Server::Domain::Models::InventoryPaint;
using ::MAVO3::Server::Domain::Models::InventoryRimFrontLine;
using ::MAVO3::Server::Domain::Models::InventoryVinyl;
using ::MAVO3::Server::Domain::Models::InventoryWindowTint;
using ::MAVO3::Server::Domain::Models::JovCurrency;
using ::MAVO3::Server::Domain::Models::JovNews;
using ::MAVO3::Server::Domain::Models::MissionData;
using ::MAVO3::Server::Domain::Models::MissionType;
using ::MAVO3::Server::Domain::Models::MultiplayerCharacter;
using ::MAVO3::Server::Domain::Models::MultiplayerTruck;
using ::MAVO3::Server::Domain::Models::ProfileState;
using ::MAVO3::Server::Domain::Models::RandomPlayer;
using ::MAVO3::Server::Domain::Models::RegionType;
using ::MAVO3::Server::Domain::Models::SocialMediaType;
using ::MAVO3::Server::Domain::Models::TutorialState;
using ::MAVO3::Server::Domain::Models::UpgradeType;
using ::MAVO3::Server::Domain::Models::VillageType;
using ::MAVO3::Server::Domain::Models::ViolationCount;
using ::MAVO3::Server::Domain::Models::WeatherCondition;

using ::platform::backend::FunctionExecutionError;
using ::platform::backend::PlayFabError;
using ::platform::backend::PurchaseReceiptFulfillment;

using ::TorvenNet::Data::DataTypes::ClientData;
using ::TorvenNet::Data::Message::Response::Lobby::CreateRoomResponse;
using ::TorvenNet::Data::Message::Response::Lobby::RoomListResponse;
using ::TorvenNet_::Management::Lobby::Runtime::RuntimePlayer;
using ::TorvenNet_::Management::Lobby::Runtime::RuntimeRoom;
using ::TorvenNet_::Management::Spawning::MultiplayerCarPool;
using ::TorvenNet_::Management::Spawning::MultiplayerCharacterPool;

using ::Jov::CharacterPool;
using ::Jov::ConnectionStatus;
using ::Jov::CustomizationBarPool;
using ::Jov::FuelStation;
using ::Jov::GarageController;
using ::Jov::GarageReference;
using ::Jov::GooglePurchase;
using ::Jov::JovMiniMapCameraType;
using ::Jov::JovSceneType;
using ::Jov::MyTrucksCustomizeAccessorySelectionButton;
using ::Jov::MyTrucksCustomizeBarSelectionButton;
using ::Jov::MyTrucksCustomizeBodyKitSelectionButton;
using ::Jov::MyTrucksCustomizeHornSelectionButton;
using ::Jov::MyTrucksCustomizeInteriorSelectionButton;
using ::Jov::MyTrucksCustomizeLedSelectionButton;
using ::Jov::MyTrucksCustomizePaintSelectionButton;
using ::Jov::MyTrucksCustomizeRimSelectionButton;
using ::Jov::MyTrucksCustomizeVinylSelectionButton;
using ::Jov::MyTrucksCustomizeWindowTintSelectionButton;
using ::Jov::PaintColor;
using ::Jov::TruckPool;
namespace Nested = ::Jov::Nested;
}  // namespace Jov::Events::Args
