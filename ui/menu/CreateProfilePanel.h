#pragma once

#include <cstddef>
#include <string>

#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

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

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The owner-name rule, counted in characters (not bytes) and without trimming.
    static bool IsValidName(const std::string& name);

    engine::Ref<engine::InputField> displayNameInputFiled;
    engine::Ref<engine::Button> confirmButton;

private:
    void AddListeners();
    void OnShowCreateProfilePanel();
    void OnNameChanged(const std::string& text);
    void Confirm();

    bool _listening = false;
};

}  // namespace Jov
