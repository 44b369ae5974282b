/*
 * Holds compile-time values in one struct that acts as a scope: it has no state, no functions and
 * nothing to set up, so a member can be read as GameConst::NAME at any time. Static constexpr
 * members are implicitly inline from C++17 on, so many sources can include the header without a
 * separate definition. The texts are pointers to string literals that live as long as the program;
 * compare them by content, since == on two of them compares addresses. Several members carry the
 * same text under different names, so a change to one does not reach its twin.
 */
#pragma once

namespace Jov {

// Constants shared across the game: preference keys, colour codes ("#RRGGBB"), shader property names,
// unit factors and limits, ids. Service ids and links are deployment settings; they are filled with this
// build's values.
struct GameConst {
    // Local preference keys.
    static constexpr const char* AUTO_LOGIN_TYPE_KEY = "AutoLoginType";
    // The text is what a preference is stored under, so changing it leaves a value saved under the
    // old text unread, while renaming the constant does not. The four token keys differ, so one
    // sign-in's token does not overwrite another's.
    static constexpr const char* LOGIN_FACEBOOK_TOKEN_KEY = "FacebookAccessToken";
    static constexpr const char* LOGIN_APPLE_TOKEN_KEY = "AppleIdentityToken";
    static constexpr const char* LOGIN_GOOGLE_TOKEN_KEY = "GoogleToken";
    static constexpr const char* LOGIN_GUEST_TOKEN_KEY = "GuestToken";

    // Service ids.
    static constexpr const char* PLAYFAB_TITLEID_DEV = "truckgame-dev";
    static constexpr const char* PLAYFAB_TITLEID_LIVE = "truckgame-live";
    static constexpr const char* GAME_ANALYTICS_iOS = "";
    static constexpr const char* GAME_ANALYTICS_ANDROID = "";
    static constexpr const char* MEDIATION_IS_APP_ID_IOS = "MAVO3-iOS";
    static constexpr const char* MEDIATION_IS_APP_ID_ANDROID = "MAVO3-Android";

    // Character and item class colours.
    static constexpr const char* CLASS_C_COLOR_CODE = "#6D6D6D";
    static constexpr const char* CLASS_B_COLOR_CODE = "#446A83";
    static constexpr const char* CLASS_A_COLOR_CODE = "#4A3E68";
    static constexpr const char* CLASS_S_COLOR_CODE = "#DE9832";
    static constexpr const char* CLASS_SP_COLOR_CODE = "#D73E36";
    static constexpr const char* CLASS_HEROIC_COLOR_CODE = "#477747";
    static constexpr const char* CLASS_YELLOW_COLOR_CODE = "#E3AA3D";
    // From here five entries repeat the lettered ones: COMMON is C, RARE is B, EPIC is A,
    // LEGENDARY is S and EXCLUSIVE is SP. They are separate literals, so recolouring a class means
    // editing both to keep them equal.
    static constexpr const char* CLASS_COMMON_COLOR_CODE = "#6D6D6D";
    static constexpr const char* CLASS_RARE_COLOR_CODE = "#446A83";
    static constexpr const char* CLASS_EPIC_COLOR_CODE = "#4A3E68";
    static constexpr const char* CLASS_LEGENDARY_COLOR_CODE = "#DE9832";
    static constexpr const char* CLASS_EXCLUSIVE_COLOR_CODE = "#D73E36";
    static constexpr const char* CLASS_VIP_COLOR_CODE = "#000000";
    static constexpr const char* CLASS_PURPLE_COLOR_CODE = "#7363C0";

    // Other colours.
    static constexpr const char* CURRENCY_CASH_COLOR = "#B1FFAD";
    static constexpr const char* CURRENCY_DIAMOND_COLOR = "#B4D2FF";
    static constexpr const char* CURRENCY_TRUCK_COIN_COLOR = "#FFD75C";
    static constexpr const char* ITEM_BACKGROUND_COLOR_BLACK_CODE = "#1C1C1C";
    static constexpr const char* ITEM_BACKGROUND_COLOR_GREY_CODE = "#2C2D2C";

    // Units and limits. Kilometres times KM_TO_MILE are miles.
    static constexpr float KM_TO_MILE = 0.62f;
    // Rounded separately from KM_TO_MILE, so a round trip is not exact: 100 km * 0.62 = 62 miles,
    // and 62 * 1.61 = 99.82 km. Keep one unit as the source, or the error grows with each
    // conversion.
    static constexpr float MILE_TO_KM = 1.61f;
    static constexpr int POOL_MAKS_COUNT = 5;
    static constexpr int POOL_CUSTOMIZATION_MAKS_COUNT = 5;
    static constexpr int MIN_SPEED_LIMIT = 50;
    static constexpr int MAX_SPEED_LIMIT = 120;

    // Shader property names and values.
    static constexpr const char* SHADER_MAIN_COLOR_KEY = "_Color";
    static constexpr const char* SHADER_MAIN_OVERLAY_COLOR_KEY = "_OverlayColor";
    static constexpr const char* SHADER_TRANSPARENCY_KEY = "_WindowTransparency";
    // Not the same property as SHADER_SMOOTHNESS_COLOR_KEY below, which is _Smoothness; a shader
    // that declares one need not have the other.
    static constexpr const char* SHADER_SMOOTHNESS_KEY = "_Glossiness";
    static constexpr const char* SHADER_REFLECTION_SMOOTHNESS_KEY = "_ReflectionGlossiness";
    static constexpr const char* SHADER_WINDOW_COLOR_KEY = "_WindowColor";
    static constexpr const char* SHADER_DETAIL_TEXTURE_KEY = "_DetailTexture";
    static constexpr const char* SHADER_DIRT_OPACITY_KEY = "_Dirtmapopacity";
    static constexpr const char* SHADER_TINT_COLOR_KEY = "_TintColor";
    static constexpr const char* SHADER_BLUR_KEY = "_Blur";
    static constexpr const char* SHADER_CUBEMAP_KEY = "_Cubemap";
    static constexpr const char* SHADER_MAIN_TEXTURE_KEY = "_MainTex";
    static constexpr const char* SHADER_SMOOTHNESS_COLOR_KEY = "_Smoothness";
    static constexpr const char* SHADER_METALLIC_COLOR_KEY = "_Metallic";
    static constexpr const char* SHADER_DETAIL_MASK_KEY = "_DetailMask";
    // Same property text as SHADER_MAIN_COLOR_KEY, so on one material a write through either key
    // lands in the same place and the later one wins.
    static constexpr const char* SHADER_WINDOW_COLOR_MID_KEY = "_Color";
    static constexpr const char* SHADER_DISTORT_KEY = "_Distort";
    static constexpr float SHADER_SMOOTHNESS_SOLID_VALUE = 0.5f;
    static constexpr float SHADER_SMOOTHNESS_MATTE_VALUE = 0.f;
    static constexpr float SHADER_SMOOTHNESS_METALLIC_VALUE = 1.f;

    // Other texts.
    static constexpr const char* TEMPLATE_AUDIO_SOURCE_KEY = "AudioSource";
    // Nothing at compile time ties these ids to an item, so renaming a truck in the item data
    // gives no build error here.
    static constexpr const char* TUTORIAL_EUROPE_TRUCK_ITEMID = "truck_hyundai_trago_003";
    static constexpr const char* TUTORIAL_AMERICA_TRUCK_ITEMID = "truck_caterpillar_ct680_012";

    // Links (this build's values).
    static constexpr const char* JOV_WEB_SITE_LINK = "https://truckgame.example/";
    static constexpr const char* JOV_PLAY_STORE_LINK = "https://truckgame.example/store/android";
    static constexpr const char* JOV_APP_STORE_LINK = "https://truckgame.example/store/ios";
    static constexpr const char* JOV_STEAM_STORE_LINK = "https://truckgame.example/store/desktop";
    static constexpr const char* JOV_FACEBOOK_LINK = "https://truckgame.example/social/facebook";
    static constexpr const char* JOV_INSTAGRAM_LINK = "https://truckgame.example/social/instagram";
    static constexpr const char* JOV_TWITTER_LINK = "https://truckgame.example/social/twitter";
    static constexpr const char* JOV_DISCORD_LINK = "https://truckgame.example/social/discord";
    static constexpr const char* JOV_YOUTUBE_LINK = "https://truckgame.example/social/youtube";
    static constexpr const char* JOV_PRIVACY_POLICY_LINK = "https://truckgame.example/privacy";
};

}  // namespace Jov
