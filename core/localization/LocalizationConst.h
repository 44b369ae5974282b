/*
 * Gives string-table keys compile-time names, grouped by the kind of screen that shows them. A
 * constant holds a key and not the shown text; LocalizationManager's methods take it as their key
 * argument and look it up in the selected locale, then in the fallback one. A mistyped constant
 * name fails to compile, but a value that differs from the table's key only shows at run time, as
 * an empty or unchanged text. Change a value only together with the string tables of all locales.
 * The structs have no state and serve as name scopes.
 */
#pragma once

namespace Jov {

// The fixed keys of the string table: dialogs, mail, loading tips, penalty and tutorial screens. Other keys are
// built by the screens from item ids.
struct LocalizationConst {
    // Holds no keys; the name exists as a scope only, so nothing can be looked up through it.
    struct Economy {};

    // Dialog texts, split into a header key for the title and a description key for the body.
    // Several headers serve more than one description and some descriptions have no header of the
    // same name, so a dialog needs both keys chosen explicitly; one cannot be built from the other
    // by swapping the suffix.
    struct Error {
        // One header for the missing-line family, whose descriptions differ by field: nickname or
        // company name. The values write "missingline" as one word, unlike the constants.
        static constexpr const char* MISSING_LINE_ERROR_HEADER_KEY = "missingline_error_header";
        // The disk-full texts form a complete pair, so header and description can be used together
        // without borrowing from another group.
        static constexpr const char* DISK_FULL_ERROR_HEADER_KEY = "disk_full_error_header";
        static constexpr const char* DISK_FULL_ERROR_DESCRIPTION_KEY = "disk_full_error_description";
        static constexpr const char* MISSING_LINE_NICKNAME_ERROR_DESCRIPTION_KEY = "missingline_nickname_error_description";
        // This key and the two after it tell apart the reasons a nickname is refused: not text, a
        // control character, or nothing visible. They are descriptions only, with no header under
        // the nickname prefix.
        static constexpr const char* NICKNAME_NOT_TEXT_ERROR_DESCRIPTION_KEY = "nickname_not_text_error_description";
        static constexpr const char* NICKNAME_CONTROL_CHARACTER_ERROR_DESCRIPTION_KEY =
            "nickname_control_character_error_description";
        static constexpr const char* NICKNAME_NOTHING_VISIBLE_ERROR_DESCRIPTION_KEY =
            "nickname_nothing_visible_error_description";
        static constexpr const char* MISSING_LINE_COMPANY_NAME_ERROR_DESCRIPTION_KEY = "missingline_company_name_error_description";
        // A complete pair under one prefix; "skillpoints" is a single word in both the constants
        // and the values.
        static constexpr const char* INSUFFICIENT_SKILLPOINTS_ERROR_HEADER_KEY = "insufficient_skillpoints_error_header";
        static constexpr const char* INSUFFICIENT_SKILLPOINTS_ERROR_DESCRIPTION_KEY = "insufficient_skillpoints_error_description";
        // Kept among the errors although neither the names nor the values contain "error". Code
        // that picks keys by an "_error_" part would pass over this pair.
        static constexpr const char* ACHIEVEMENTS_POPUP_HEADER_KEY = "achievements_popup_header";
        static constexpr const char* ACHIEVEMENTS_POPUP_DESCRIPTION_KEY = "achievements_popup_description";
        // This pair concerns the truck pass itself; being short of balance to buy one has its own
        // description below, under the insufficient-balance prefix.
        static constexpr const char* INSUFFICIENT_TRUCKPASS_ERROR_HEADER_KEY = "insufficient_truckpass_error_header";
        static constexpr const char* INSUFFICIENT_TRUCKPASS_ERROR_DESCRIPTION_KEY = "insufficient_truckpass_error_description";
        // A general pair that names no screen or item, unlike most of the keys around it.
        static constexpr const char* INVALID_OPERATION_ERROR_HEADER_KEY = "invalid_operation_error_header";
        static constexpr const char* INVALID_OPERATION_ERROR_DESCRIPTION_KEY = "invalid_operation_error_description";
        // One header with three descriptions, picked by what the player tried to pay for: the
        // truck pass, a tier or a VIP enhancement. There is no plain
        // "insufficient_balance_error_description", so a new kind of purchase needs its own key in
        // the table.
        static constexpr const char* INSUFFICIENT_BALANCE_ERROR_HEADER_KEY = "insufficient_balance_error_header";
        static constexpr const char* INSUFFICIENT_BALANCE_BUY_TRUCKPASS_ERROR_DESCRIPTION_KEY = "insufficient_balance_buy_truckpass_error_description";
        static constexpr const char* INSUFFICIENT_BALANCE_ENHANCE_TIER_ERROR_DESCRIPTION_KEY = "insufficient_balance_enhance_tier_error_description";
        static constexpr const char* INSUFFICIENT_BALANCE_ENHANCE_VIP_ERROR_DESCRIPTION_KEY = "insufficient_balance_enhance_vip_error_description";
        // About the VIP level being too low, with its own header; the balance needed to enhance
        // VIP is covered by the key just above.
        static constexpr const char* INSUFFICIENT_VIP_LEVEL_ERROR_HEADER_KEY = "insufficient_vip_level_error_header";
        static constexpr const char* INSUFFICIENT_VIP_LEVEL_ERROR_DESCRIPTION_KEY = "insufficient_vip_level_error_description";
        // This key and the three after it are bodies without a header of the same prefix, so the
        // caller must supply the title from another key.
        static constexpr const char* UPGRADE_TRUCK_ERROR_DESCRIPTION_KEY = "upgrade_truck_error_description";
        static constexpr const char* SELECTED_CUSTOMIZE_ITEM_ERROR_DESCRIPTION_KEY = "selected_customize_item_error_description";
        static constexpr const char* BUY_OFFICE_ERROR_DESCRIPTION_KEY = "buy_office_error_description";
        static constexpr const char* UPGRADE_OFFICE_ERROR_DESCRIPTION_KEY = "upgrade_office_error_description";
        // A header without a description of the same name. Its wording should stay general, since
        // the body shown under it has to come from a differently named key.
        static constexpr const char* REQUIREMENT_ERROR_HEADER_KEY = "requirement_error_header";
        static constexpr const char* TRUCK_FOR_CAREER_ERROR_DESCRIPTION_KEY = "truck_for_career_error_description";
        // The values cannot be derived from the constant names here: they contain "set", leave out
        // "error" and end in "_key". Copy them exactly when adding them to a table.
        static constexpr const char* COMPANY_TRUCK_OFFICE_LEVEL_ERROR_HEADER_KEY = "company_truck_set_office_level_header_key";
        static constexpr const char* COMPANY_TRUCK_OFFICE_LEVEL_ERROR_DESCRIPTION_KEY = "company_truck_set_office_level_description_key";
        // The room-settings and announce-ready texts are bodies only, with no header under either
        // prefix.
        static constexpr const char* COMPLETE_ROOM_SETTINGS_ERROR_DESCRIPTION_KEY = "complete_room_settings_error_description";
        static constexpr const char* ANNOUNCE_READY_ERROR_DESCRIPTION_KEY = "announce_ready_error_description";
        // Header and body carry different prefixes here: the header speaks of a password in
        // general, the body of a room's. The wrong-password pair further down is a separate set of
        // table entries, so editing one text does not change the other.
        static constexpr const char* INCORRECT_PASSWORD_ERROR_HEADER_KEY = "incorrect_password_error_header";
        static constexpr const char* ROOM_PASSWORD_ERROR_DESCRIPTION_KEY = "room_password_error_description";
        // The general caution header carries no topic; the description that follows adds the ready
        // state to the name.
        static constexpr const char* CAUTION_ERROR_HEADER_KEY = "caution_error_header";
        static constexpr const char* CAUTION_FOR_READY_ERROR_DESCRIPTION_KEY = "caution_for_ready_error_description";
        // Three bodies for one situation, split by the currency that is short: cash, diamond or
        // online currency. A further currency would need its own key here and in the selected-item
        // set below, which is split the same way.
        static constexpr const char* INSUFFICIENT_CASH_TRUCK_FOR_YOURSELF_ERROR_DESCRIPTION_KEY = "insufficient_cash_truck_for_yourself_error_description";
        static constexpr const char* INSUFFICIENT_DIAMOND_TRUCK_FOR_YOURSELF_ERROR_DESCRIPTION_KEY = "insufficient_diamond_truck_for_yourself_error_description";
        static constexpr const char* INSUFFICIENT_ONLINE_CURRENCY_TRUCK_FOR_YOURSELF_ERROR_DESCRIPTION_KEY = "insufficient_online_currency_truck_for_yourself_error_description";
        // A general header; the description after it is specific to adding a friend, so other
        // invalid input would need a body of its own.
        static constexpr const char* INVALID_ERROR_HEADER_KEY = "invalid_error_header";
        static constexpr const char* INVALID_ADD_FRIEND_ERROR_DESCRIPTION_KEY = "invalid_add_friend_error_description";
        // The value joins "incorrectcode" into one word, and the next constant's value reads
        // "reference" where the constant reads REFERANCE. Lookups use the value alone, so renaming
        // a constant leaves the tables untouched, while altering a value does not.
        static constexpr const char* INCORRECT_CODE_ERROR_HEADER_KEY = "incorrectcode_error_header";
        static constexpr const char* REFERANCE_CODE_ERROR_DESCRIPTION_KEY = "reference_code_error_description";
        // Same three-way split by currency as the truck-for-yourself set, but for a selected item.
        // The two sets share no table entries, so a wording change has to be made in both.
        static constexpr const char* INSUFFICIENT_CASH_SELECTED_ITEM_ERROR_DESCRIPTION_KEY = "insufficient_cash_selected_item_error_description";
        static constexpr const char* INSUFFICIENT_DIAMOND_SELECTED_ITEM_ERROR_DESCRIPTION_KEY = "insufficient_diamond_selected_item_error_description";
        static constexpr const char* INSUFFICIENT_ONLINE_CURRENCY_SELECTED_ITEM_ERROR_DESCRIPTION_KEY = "insufficient_online_currency_selected_item_error_description";
        // A body only; the title has to come from another key.
        static constexpr const char* ASSIGN_TRUCK_OFFICE_FULL_ERROR_DESCRIPTION_KEY = "assign_truck_office_full_error_description";
        // The header names the cause, being AFK, and the following body names the result, removal
        // from the room. The differing prefixes are the reason to search for both when changing
        // this dialog.
        static constexpr const char* AFK_ERROR_HEADER_KEY = "afk_error_header";
        static constexpr const char* REMOVED_FROM_ROOM_ERROR_DESCRIPTION_KEY = "removed_from_room_error_description";
        // The value runs "onthe" together, so the key is not simply the constant name in lower
        // case.
        static constexpr const char* TRUCK_ON_THE_MISSION_ERROR_DESCRIPTION_KEY = "truck_onthe_mission_error_description";
        static constexpr const char* PREVIOUS_TALENT_LEVEL_ERROR_DESCRIPTION_KEY = "previous_talent_level_error_description";
        // From this pair to the something-went-wrong pair the values themselves end in
        // "_header_key" or "_description_key", where most earlier ones end in "_header" or
        // "_description". Keep the suffix when copying such a key into a table, since without it
        // the lookup finds a different key or none.
        static constexpr const char* MUST_BE_SELECT_TRUCK_HEADER_KEY = "must_be_select_truck_header_key";
        static constexpr const char* MUST_BE_SELECT_TRUCK_DESCRIPTION_KEY = "must_be_select_truck_description_key";
        static constexpr const char* MUST_BE_SELECT_MISSION_HEADER_KEY = "must_be_select_mission_header_key";
        // Its own key, so the mission dialog does not show the header twice.
        static constexpr const char* MUST_BE_SELECT_MISSION_DESCRIPTION_KEY = "must_be_select_mission_description_key";
        // Separate from the AFK removal texts: this pair is for the room's master leaving while
        // the room is in the lobby.
        static constexpr const char* MASTER_LEFT_ROOM_ON_LOBBY_HEADER_KEY = "master_left_room_on_lobby_header_key";
        static constexpr const char* MASTER_LEFT_ROOM_ON_LOBBY_DESCRIPTION_KEY = "master_left_room_on_lobby_description_key";
        // A complete pair, though its name describes going back to the game and not a refusal.
        static constexpr const char* BACK_TO_GAME_HEADER_KEY = "back_to_game_header_key";
        static constexpr const char* BACK_TO_GAME_DESCRIPTION_KEY = "back_to_game_description_key";
        // Refers to a room without space; the office-full text above is a different entry, used
        // for assigning trucks.
        static constexpr const char* ROOM_FULL_HEADER_KEY = "room_full_header_key";
        static constexpr const char* ROOM_FULL_DESCRIPTION_KEY = "room_full_description_key";
        // Has a header and a body under the same prefix, unlike the incorrect-password header,
        // which is followed by a room-specific body.
        static constexpr const char* WRONG_PASSWORD_HEADER_KEY = "wrong_password_header_key";
        static constexpr const char* WRONG_PASSWORD_DESCRIPTION_KEY = "wrong_password_description_key";
        // Three pairs cover what a job can lack: both office and truck, the office only, or the
        // truck only. The combined case has to be tested first, since a job lacking both also
        // satisfies each of the single cases.
        static constexpr const char* SEND_JOB_NOT_ASSIGNED_OFFICE_AND_TRUCK_HEADER_KEY = "send_job_not_assigned_office_and_truck_header_key";
        static constexpr const char* SEND_JOB_NOT_ASSIGNED_OFFICE_AND_TRUCK_DESCRIPTION_KEY = "send_job_not_assigned_office_and_truck_description_key";
        static constexpr const char* SEND_JOB_NOT_ASSIGNED_OFFICE_HEADER_KEY = "send_job_not_assigned_office_header_key";
        static constexpr const char* SEND_JOB_NOT_ASSIGNED_OFFICE_DESCRIPTION_KEY = "send_job_not_assigned_office_description_key";
        static constexpr const char* SEND_JOB_NOT_ASSIGNED_TRUCK_HEADER_KEY = "send_job_not_assigned_truck_header_key";
        static constexpr const char* SEND_JOB_NOT_ASSIGNED_TRUCK_DESCRIPTION_KEY = "send_job_not_assigned_truck_description_key";
        // The least specific pair of the group; it tells the player nothing about the cause, so a
        // narrower pair is more useful wherever one fits.
        static constexpr const char* SOMETHING_WENT_WRONG_HEADER_KEY = "something_went_wrong_header_key";
        static constexpr const char* SOMETHING_WENT_WRONG_DESCRIPTION_KEY = "something_went_wrong_description_key";
        // Texts of the refusals whose dialogs had none of their own.
        static constexpr const char* MY_TRUCK_COUNT_ERROR_DESCRIPTION_KEY = "my_truck_count_error_description";
        // For a locked truck pass item. The truck pass prefix separates this refusal from the tier
        // and balance ones below.
        static constexpr const char* TRUCKPASS_LOCKED_ITEM_ERROR_HEADER_KEY = "truckpass_locked_item_error_header";
        static constexpr const char* TRUCKPASS_LOCKED_ITEM_ERROR_DESCRIPTION_KEY = "truckpass_locked_item_error_description";
        // Not the same entries as the insufficient-balance header and its buy-truckpass
        // description above; both sets exist in their own right and are translated separately.
        static constexpr const char* TRUCKPASS_INSUFFICIENT_BALANCE_ERROR_HEADER_KEY = "truckpass_insufficient_balance_error_header";
        static constexpr const char* TRUCKPASS_INSUFFICIENT_BALANCE_ERROR_DESCRIPTION_KEY = "truckpass_insufficient_balance_error_description";
        static constexpr const char* TRUCKPASS_TIER_ERROR_HEADER_KEY = "truckpass_tier_error_header";
        static constexpr const char* TRUCKPASS_TIER_ERROR_DESCRIPTION_KEY = "truckpass_tier_error_description";
        // A pair about filling VIP, distinct from the enhance-VIP balance text and the
        // insufficient VIP level pair.
        static constexpr const char* VIP_FILL_ERROR_HEADER_KEY = "vip_fill_error_header";
        static constexpr const char* VIP_FILL_ERROR_DESCRIPTION_KEY = "vip_fill_error_description";
        // The values join "mytrucks" where the constants write MY_TRUCKS. The earlier
        // upgrade-truck description is another entry, without a header.
        static constexpr const char* MY_TRUCKS_UPGRADE_ERROR_HEADER_KEY = "mytrucks_upgrade_error_header";
        static constexpr const char* MY_TRUCKS_UPGRADE_ERROR_DESCRIPTION_KEY = "mytrucks_upgrade_error_description";
        // The values join "truckcoin" where the constants write TRUCK_COIN, so a search through
        // the tables has to use the joined form.
        static constexpr const char* SHOP_ALL_ITEMS_TRUCK_COIN_ERROR_HEADER_KEY = "shop_all_items_truckcoin_error_header";
        static constexpr const char* SHOP_ALL_ITEMS_TRUCK_COIN_ERROR_DESCRIPTION_KEY = "shop_all_items_truckcoin_error_description";
    };

    // Single words that belong to no one dialog. Their values equal the constant names in lower
    // case, "_key" included.
    struct General {
        static constexpr const char* CLASS_KEY = "class_key";
        static constexpr const char* BOOST_KEY = "boost_key";
        static constexpr const char* DAY_KEY = "day_key";
    };

    // Explanations in header and description pairs: each of the eight topics has both halves, so a
    // panel can take the two keys of one topic without a fallback title.
    struct Info {
        // "mytrucks" and "trucks" are two topics with two sets of texts; the names differ by two
        // letters only, so check which one a panel refers to.
        static constexpr const char* COMPANY_MYTRUCKS_INFO_HEADER_KEY = "company_mytrucks_info_header";
        static constexpr const char* COMPANY_MYTRUCKS_INFO_DESCRIPTION_KEY = "company_mytrucks_info_description";
        static constexpr const char* COMPANY_OFFICES_INFO_HEADER_KEY = "company_offices_info_header";
        static constexpr const char* COMPANY_OFFICES_INFO_DESCRIPTION_KEY = "company_offices_info_description";
        static constexpr const char* COMPANY_TRUCKS_INFO_HEADER_KEY = "company_trucks_info_header";
        static constexpr const char* COMPANY_TRUCKS_INFO_DESCRIPTION_KEY = "company_trucks_info_description";
        static constexpr const char* COMPANY_DRIVER_INFO_HEADER_KEY = "company_driver_info_header";
        static constexpr const char* COMPANY_DRIVER_INFO_DESCRIPTION_KEY = "company_driver_info_description";
        static constexpr const char* PROFILE_TALENT_INFO_HEADER_KEY = "profile_talent_info_header";
        static constexpr const char* PROFILE_TALENT_INFO_DESCRIPTION_KEY = "profile_talent_info_description";
        static constexpr const char* PROFILE_ACHIEVEMENT_INFO_HEADER_KEY = "profile_achievement_info_header";
        static constexpr const char* PROFILE_ACHIEVEMENT_INFO_DESCRIPTION_KEY = "profile_achievement_info_description";
        static constexpr const char* VIP_INFO_HEADER_KEY = "vip_info_header";
        static constexpr const char* VIP_INFO_DESCRIPTION_KEY = "vip_info_description";
        // Carries the company prefix although it stands apart from the other company topics above.
        static constexpr const char* COMPANY_UPGRADE_INFO_HEADER_KEY = "company_upgrade_info_header";
        static constexpr const char* COMPANY_UPGRADE_INFO_DESCRIPTION_KEY = "company_upgrade_info_description";
    };

    // The constants carry a LEGAL_ prefix that the values lack: LEGAL_GDPR_TITLE_KEY looks up
    // "gdpr_title_key". The consent text uses "message" for its body where the dialogs use
    // "description".
    struct Legal {
        static constexpr const char* LEGAL_GDPR_TITLE_KEY = "gdpr_title_key";
        static constexpr const char* LEGAL_GDPR_MESSAGE_KEY = "gdpr_message_key";
    };

    // Mail texts in three parts: title, message and sender. The sender is a table entry like the
    // others, so the name a mail comes from can be translated too.
    struct News {
        // The violation mails share one title and one sender and differ in the message only: red
        // light, speed limit or accident. A new kind of violation therefore needs just one more
        // message key.
        static constexpr const char* NEWS_TRAFFIC_VIOLATION_TITLE_KEY = "news_traffic_violation_title";
        static constexpr const char* NEWS_TRAFFIC_VIOLATION_RED_LIGHT_MESSAGE_KEY = "news_traffic_violation_red_light_message";
        static constexpr const char* NEWS_TRAFFIC_VIOLATION_SPEED_LIMIT_MESSAGE_KEY = "news_traffic_violation_speed_limit_message";
        static constexpr const char* NEWS_TRAFFIC_VIOLATION_ACCIDENT_MESSAGE_KEY = "news_traffic_violation_accident_message";
        static constexpr const char* NEWS_TRAFFIC_VIOLATION_SENDER_KEY = "news_traffic_violation_sender";
        // From here on each kind of mail has its full set of three keys, so adding a kind means
        // adding three entries per locale.
        static constexpr const char* NEWS_CANCELED_MISSION_TITLE_KEY = "news_canceled_mission_title";
        static constexpr const char* NEWS_CANCELED_MISSION_MESSAGE_KEY = "news_canceled_mission_message";
        static constexpr const char* NEWS_CANCELED_MISSION_SENDER_KEY = "news_canceled_mission_sender";
        static constexpr const char* NEWS_OFFICE_TAX_TITLE_KEY = "news_office_tax_title";
        static constexpr const char* NEWS_OFFICE_TAX_MESSAGE_KEY = "news_office_tax_message";
        static constexpr const char* NEWS_OFFICE_TAX_SENDER_KEY = "news_office_tax_sender";
        static constexpr const char* NEWS_IDLE_MISSION_TITLE_KEY = "news_idle_mission_title";
        static constexpr const char* NEWS_IDLE_MISSION_MESSAGE_KEY = "news_idle_mission_message";
        static constexpr const char* NEWS_IDLE_MISSION_SENDER_KEY = "news_idle_mission_sender";
        static constexpr const char* NEWS_PURCHASE_TRUCK_TITLE_KEY = "news_purchase_truck_title";
        static constexpr const char* NEWS_PURCHASE_TRUCK_MESSAGE_KEY = "news_purchase_truck_message";
        static constexpr const char* NEWS_PURCHASE_TRUCK_SENDER_KEY = "news_purchase_truck_sender";
        // The constants write TRUCK_PASS and the values "truckpass", in line with the other truck
        // pass keys of the table.
        static constexpr const char* NEWS_TRUCK_PASS_TITLE_KEY = "news_truckpass_title";
        static constexpr const char* NEWS_TRUCK_PASS_MESSAGE_KEY = "news_truckpass_message";
        static constexpr const char* NEWS_TRUCK_PASS_SENDER_KEY = "news_truckpass_sender";
    };

    // Texts for a notification, in a title and a body. These two constants lack the _KEY ending
    // but hold table keys all the same, so they must be looked up before being shown.
    struct Notification {
        // The value reads "complete" where the constant reads COMPLATE; the value is what has to
        // match the table.
        static constexpr const char* NOTIFICATION_DRIVER_COMPLATE_MISSION_TITLE = "notification_driver_complete_mission_title";
        static constexpr const char* NOTIFICATION_DRIVER_COMPLATE_MISSION_BODY = "notification_driver_complete_mission_body";
    };

    // Two families with different value prefixes: "upper_penalty_panel_" for crash, sleep, hunger
    // and toilet, and "violation_panel_" for speed and red light. The red light and speed
    // violation mails use their own keys in News.
    struct Penalty {
        static constexpr const char* PENALTY_CRASH_KEY = "upper_penalty_panel_crash";
        static constexpr const char* PENALTY_SLEEPLESS_KEY = "upper_penalty_panel_sleepless";
        static constexpr const char* PENALTY_HUNGER_KEY = "upper_penalty_panel_hunger";
        static constexpr const char* PENALTY_TOILET_KEY = "upper_penalty_panel_toilet";
        static constexpr const char* VIOLATION_SPEED_KEY = "violation_panel_speed";
        static constexpr const char* VIOLATION_REDLIGHT_KEY = "violation_panel_redlight";
    };

    // Ten stand-alone texts without headers. They are separate constants and not an array, so a
    // screen that picks among them needs its own list, which must be extended when a tip is added.
    struct Tip {
        static constexpr const char* TIP_WATCH_AD_KEY = "tip_watch_ad";
        static constexpr const char* TIP_DAILY_LOGIN_REWARD_KEY = "tip_daily_login_reward";
        static constexpr const char* TIP_ONLINE_WITH_FRIENDS_KEY = "tip_online_with_friends";
        static constexpr const char* TIP_TRY_FAST_TRAVEL_KEY = "tip_try_fast_travel";
        static constexpr const char* TIP_FINE_CANCEL_MISSION_KEY = "tip_fine_cancel_mission";
        static constexpr const char* TIP_BIG_REWARD_TRUCKPASS_KEY = "tip_big_reward_truckpass";
        static constexpr const char* TIP_VIP_LEVEL_SPECIAL_REWARD_KEY = "tip_vip_level_special_reward";
        static constexpr const char* TIP_IMPROVE_TALENT_KEY = "tip_improve_talent";
        // The value is "tip_stay_tuned"; the constant's different spelling has no effect on the
        // lookup.
        static constexpr const char* TIP_STARY_TUNED_KEY = "tip_stay_tuned";
        static constexpr const char* TIP_CUSTOMIZATION_STYLE_KEY = "tip_customization_style";
    };

    // Texts of the tutorial steps. Four moments have a title as well: the welcome, the created
    // user, the garage taken and the purchase. The other steps have a description only, so code
    // that shows a step must cope with having no title.
    struct Tutorial {
        static constexpr const char* TUTORIAL_WELCOME_TITLE_KEY = "tutorial_welcome_title";
        static constexpr const char* TUTORIAL_WELCOME_DESCRIPTION_KEY = "tutorial_welcome_description";
        static constexpr const char* TUTORIAL_CREATE_USER_DESCRIPTION_KEY = "tutorial_create_user_description";
        static constexpr const char* TUTORIAL_USER_CREATED_TITLE_KEY = "tutorial_user_created_title";
        static constexpr const char* TUTORIAL_USER_CREATED_DESCRIPTION_KEY = "tutorial_user_created_description";
        static constexpr const char* TUTORIAL_SELECT_CITY_DESCRIPTION_KEY = "tutorial_select_city_description";
        static constexpr const char* TUTORIAL_GARAGE_TAKEN_TITLE_KEY = "tutorial_garage_taken_title";
        static constexpr const char* TUTORIAL_GARAGE_TAKEN_DESCRIPTION_KEY = "tutorial_garage_taken_description";
        // Three mission choices with their own texts: a mission in general, a quick mission, and
        // one taken from the list.
        static constexpr const char* TUTORIAL_SELECT_MISSION_DESCRIPTION_KEY = "tutorial_select_mission_description";
        static constexpr const char* TUTORIAL_SELECT_QUICK_MISSION_DESCRIPTION_KEY = "tutorial_select_quick_mission_description";
        static constexpr const char* TUTORIAL_SELECT_MISSION_FROM_LIST_DESCRIPTION_KEY = "tutorial_select_mission_from_list_description";
        static constexpr const char* TUTORIAL_START_MISSION_DESCRIPTION_KEY = "tutorial_start_mission_description";
        static constexpr const char* TUTORIAL_PROFILE_SETTINGS_DESCRIPTION_KEY = "tutorial_profile_settings_description";
        static constexpr const char* TUTORIAL_OPEN_TALENT_PAGE_DESCRIPTION_KEY = "tutorial_open_talent_page_description";
        static constexpr const char* TUTORIAL_UPGRADE_TALENT_DESCRIPTION_KEY = "tutorial_upgrade_talent_description";
        static constexpr const char* TUTORIAL_BACK_MAIN_MENU_DESCRIPTION_KEY = "tutorial_back_main_menu_description";
        static constexpr const char* TUTORIAL_SHOWROOM_DESCRIPTION_KEY = "tutorial_showroom_description";
        static constexpr const char* TUTORIAL_SELECT_FIRST_TRUCK_DESCRIPTION_KEY = "tutorial_select_first_truck_description";
        static constexpr const char* TUTORIAL_BUY_TRUCK_DESCRIPTION_KEY = "tutorial_buy_truck_description";
        static constexpr const char* TUTORIAL_PURCHASED_TITLE_KEY = "tutorial_purchased_title";
        static constexpr const char* TUTORIAL_PURCHASED_DESCRIPTION_KEY = "tutorial_purchased_description";
        // The gameplay steps begin here and share the "tutorial_gameplay_" prefix. Control pad and
        // joystick are separate steps with separate texts, and none of the group has a title.
        static constexpr const char* TUTORIAL_GAMEPLAY_CONTROL_PAD_DESCRIPTION_KEY = "tutorial_gameplay_control_pad_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_JOYSTICK_DESCRIPTION_KEY = "tutorial_gameplay_joystick_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_ENGINE_START_DESCRIPTION_KEY = "tutorial_gameplay_engine_start_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_HORN_DESCRIPTION_KEY = "tutorial_gameplay_horn_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_SELECTOR_DESCRIPTION_KEY = "tutorial_gameplay_selector_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_GET_OFF_TRUCK_DESCRIPTION_KEY = "tutorial_gameplay_get_off_truck_description";
        // The value says "tap_close", without the "to" of the constant name.
        static constexpr const char* TUTORIAL_GAMEPLAY_TAP_TO_CLOSE_DESCRIPTION_KEY = "tutorial_gameplay_tap_close_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_BRAKE_DESCRIPTION_KEY = "tutorial_gameplay_brake_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_GAS_DESCRIPTION_KEY = "tutorial_gameplay_gas_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_CRUISE_CONTROL_DESCRIPTION_KEY = "tutorial_gameplay_cruise_control_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_GEAR_BOX_DESCRIPTION_KEY = "tutorial_gameplay_gear_box_description";
        // Introduces the mirror; the key with "use" in its name, two below, is another step with
        // another text.
        static constexpr const char* TUTORIAL_GAMEPLAY_REARVIEW_MIRROR_DESCRIPTION_KEY = "tutorial_gameplay_rearview_mirror_description";
        // The trailer and the route are two navigation steps, so their texts must not be
        // exchanged.
        static constexpr const char* TUTORIAL_GAMEPLAY_NAVIGATION_TRAILER_DESCRIPTION_KEY = "tutorial_gameplay_navigation_trailer_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_USE_REARVIEW_MIRROR_DESCRIPTION_KEY = "tutorial_gameplay_use_rearview_mirror_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_NAVIGATION_ROUTE_DESCRIPTION_KEY = "tutorial_gameplay_navigation_route_description";
        static constexpr const char* TUTORIAL_GAMEPLAY_MISSION_COMPLETED_DESCRIPTION_KEY = "tutorial_gameplay_mission_completed_description";
        // Lies outside the gameplay prefix although it follows that group.
        static constexpr const char* TUTORIAL_DAILY_LOGIN_DESCRIPTION_KEY = "tutorial_daily_login_description";
    };
};

}  // namespace Jov
