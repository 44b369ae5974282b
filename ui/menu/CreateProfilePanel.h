#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct ProfileGeneral;
}

namespace Jov {

class PF_Authentication;

// The name entry of profile creation. Every edit of the name goes straight into the sign-in part, which
// sends it when the creation is confirmed; the panel itself sends nothing.
class CreateProfilePanel : public JovPanel {
public:
    static constexpr std::size_t kMinNameLength = 2;
    static constexpr std::size_t kMaxNameLength = 15;
    static constexpr const char* kDefaultLanguage = "en";
    static constexpr const char* kDefaultCharacter = "character_male_000";
    static constexpr const char* kDefaultFavoriteTruck = "car_aventador";
    // A name from an external sign-in that is too short gets a number from this range appended; one too long
    // is cut to kExternalNameCut characters.
    static constexpr int kExternalNameSuffixMin = 1000;
    static constexpr int kExternalNameSuffixEnd = 9999;
    static constexpr std::size_t kExternalNameCut = 14;

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Why a name is refused. The text must be UTF-8 (a keyboard or a file in another encoding gives bytes no
    // one else can read), hold no control character and show something; then it has kMinNameLength to
    // kMaxNameLength characters (not bytes), counted without trimming. The backend refuses the same names in
    // a display name, so a creation never goes on with a name it will not store.
    enum class NameProblem { None, Length, NotText, ControlCharacter, NothingVisible };
    static NameProblem CheckName(const std::string& name);
    static bool IsValidName(const std::string& name) { return CheckName(name) == NameProblem::None; }
    // The localisation key of the error dialog's explanation of a refusal other than its length (which has
    // its own error event).
    static const char* RefusalKey(NameProblem problem);
    // The name an external sign-in offers: short ones lengthened by a number, long ones cut between characters.
    static std::string ExternalOwnerName(const std::string& firstName, const std::string& familyName);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::InputField> displayNameInputFiled;
    engine::Ref<engine::Button> confirmButton;
    // The way to the choices before the creation (the character and a first truck, which may be bought in
    // the store). The name is checked first, as the confirm checks it.
    engine::Ref<engine::Button> selectionButton;
    engine::Ref<engine::GameObject> ownerNameEffectArea;
    PF_Authentication* pfAuthentication = nullptr;
    std::shared_ptr<MAVO3::Server::Domain::Models::ProfileGeneral> profileGeneral;
    bool isAppleAutoOwnerName = false;
    std::string playerName;

    ENGINE_COPYABLE_DECLARED;

private:
    void AddListeners();
    void OnShowCreateProfilePanel();
    void OnAppleLoginAutoCompleteOwnerName(const std::string& firstName, const std::string& familyName);
    void OnNameChanged(const std::string& text);
    void Confirm();
    void OpenSelection();
    // Shows the error of a refused name; true when the name may be used.
    bool AcceptName();

    bool _listening = false;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
