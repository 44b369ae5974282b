/*
 * Fills the engine's registries with the game's content, then brings up the local backend and the
 * systems that depend on it. RegisterAll hands over builders and tables, so scenes can later be
 * asked for by name or key. StartBackend settles the folders, checks stored player data, picks the
 * signing keys and starts the service. Once the service reports itself available, its seed
 * supplies the title id, package name and prices for sign-in and store. Keys made for one run must
 * be in the options before the service starts, since the options are moved into it.
 */
#include "content/Content.h"

#include "content/DeveloperAids.h"
#include "content/LocalizationTables.h"
#include "content/PhysicsLayers.h"
#include "content/PlayerFolder.h"
#include "content/PostProcessingPresets.h"
#include "content/SoundClips.h"
#include "content/StorePriceTable.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/InitializeScene.h"
#include "content/scenes/MenuScene.h"
#include "content/templates/CameraRigTemplates.h"
#include "content/templates/PartTemplates.h"
#include "content/templates/TruckTemplates.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/resources/AssetCatalogue.h"
#include "platform/backend/embedded/EmbeddedBackend.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/crypto/Crypto.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/signin/ServerAuthCodeSigner.h"
#include "platform/store/StorePurchasing.h"

namespace content {

void RegisterAll() {
    RegisterInitializeAssets();
    RegisterLocalization();
    RegisterPhysicsLayers();
    RegisterPostProcessingPresets();
    RegisterSoundClips();
    RegisterPartTemplates();
    RegisterCameraRigTemplates();
    // The truck templates follow the ids in the seed, so the trucks the backend knows and those
    // the game can build come from one list.
    RegisterTruckTemplates(SeedTruckIds());
    engine::Scenes::Register(kStartupScene, &BuildInitializeScene);
    // The menu streams in by key, as the scene loader asks for it.
    if (!engine::Scenes::IsRegistered(kMenuScene)) engine::Scenes::Register(kMenuScene, &BuildMenuScene);
    // Key and scene name are the same string here, so a request by key leads to the scene
    // registered just above.
    engine::AssetCatalogue::RegisterScene(kMenuScene, kMenuScene);
    RegisterWorldScenes();
    RegisterDeveloperAids();
}

std::shared_ptr<platform::backend::service::BackendService> StartBackend(engine::Runtime& runtime, bool onWorkerThread,
                                                                         std::filesystem::path backendFolder) {
    using platform::backend::embedded::EmbeddedTransport;
    namespace crypto = platform::crypto;
    // From here on an empty backend folder means the run has no data folder either, which is what
    // the in-memory branches below rely on.
    if (backendFolder.empty()) backendFolder = runtime.DataFolder();
    auto options = platform::backend::embedded::GameServiceOptions(backendFolder);
    // Depends on the player's own data folder, even when the backend folder was given separately.
    // It runs before the service starts, because its result decides whether the service insists on
    // finding stored data.
    if (!runtime.DataFolder().empty()) {
        PlayerFolder folder(runtime, backendFolder);
        folder.TightenFiles();
        folder.SecureDeviceId();
        options.requireStoredData = folder.SignInRemembered();
    }

    // The phone's sign-in signs its auth codes with a key the service trusts: the pair kept in the backend
    // folder, or one made for this run when there is none.
    std::optional<crypto::Ed25519PrivateKey> signInKey;
    if (!backendFolder.empty()) {
        signInKey = crypto::Ed25519PrivateKey::Load(crypto::EnsureKeyPair(backendFolder, "signin").privateKey);
    } else {
        signInKey = crypto::Ed25519PrivateKey::Generate();
        options.signInKey = std::make_shared<const crypto::Ed25519PublicKey>(
            *crypto::Ed25519PublicKey::FromPem(signInKey->PublicPem()));
    }

    // The store signs its receipts with the private half of the receipt pair the service verifies with: the
    // pair in the service's key folder, or one made for this run when it keeps none.
    std::optional<crypto::Ed25519PrivateKey> receiptKey;
    if (options.dataFolder.empty()) {
        receiptKey = crypto::Ed25519PrivateKey::Generate();
        options.receiptKey = std::make_shared<const crypto::Ed25519PublicKey>(
            *crypto::Ed25519PublicKey::FromPem(receiptKey->PublicPem()));
    }
    // Copied now because the options are moved away in the next statement, while the receipt
    // signer still needs the folder afterwards.
    const std::filesystem::path backendKeyFolder = options.dataFolder;

    auto service = platform::backend::embedded::InstallEmbeddedBackend(runtime, std::move(options),
                                                                       onWorkerThread ? EmbeddedTransport::Mode::Worker
                                                                                      : EmbeddedTransport::Mode::Inline);
    // Leaves before any signer, price list or hub is installed, so those systems stay as they
    // were.
    if (!service->Available()) {
        engine::Log::Error("Backend service unavailable: its seed did not load");
        return nullptr;
    }
    if (signInKey)
        runtime.System<platform::signin::GoogleSignIn>().SetSigner(
            platform::signin::ServerAuthCodeSigner(*signInKey, service->seed().config.titleId));
    auto& store = runtime.System<platform::store::StorePurchasing>();
    const std::string& packageName = service->seed().config.receiptPackageName;
    // A key made for this run exists just when the service keeps no data folder; otherwise the
    // signer is built from the folder saved above.
    store.SetReceiptSigner(receiptKey ? platform::store::ReceiptSigner(*receiptKey, packageName)
                                      : platform::store::ReceiptSigner::FromBackendFolder(backendKeyFolder, packageName));
    store.SetProductListings(StorePriceTable(service->seed()));
    InstallDeveloperHub(runtime, service);
    engine::Log::Info("Backend service ready");
    return service;
}

}  // namespace content
