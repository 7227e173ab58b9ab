#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kelmar {

class Tables;

// A record of strings. Unlike `KELMAR_FIELDS` it declares them too, and builds no tuple: one this long would slow
// down the compilation of every file that shows a text.
#define KELMAR_TEXTS(...)                                        \
    std::string __VA_ARGS__;                                     \
    static constexpr std::string_view FIELD_LIST = #__VA_ARGS__; \
    template <class Visit>                                       \
    void VisitTexts(Visit visit) {                               \
        visit(__VA_ARGS__);                                      \
    }

/// Every text that code shows, in one language. The texts hold no placeholders: code puts names, numbers and
/// punctuation around them. The current table is `Languages::Language`.
class MultiLanguageStrings {
public:
    static constexpr char DESCRIPTION_KEY[] = "description";
    static constexpr char LOOT_ID[] = "Loot";
    static constexpr char WEAPONS_ID[] = "Weapons";
    static constexpr char AMMO_ID[] = "Ammo";
    static constexpr char CONSUMABLES_ID[] = "Consumables";
    static constexpr char RESOURCES_ID[] = "Resources";
    static constexpr char WEAPON_ID[] = "Weapon";
    static constexpr char CONSUMABLE_ID[] = "Consumable";
    static constexpr char RESOURCE_ID[] = "Resource";
    static constexpr char EXPERIENCE_POINTS_ID[] = "ExperiencePoints";
    static constexpr char ACCURACY_ID[] = "Accuracy";
    static constexpr char PLAYERS_KILLED_ID[] = "PlayersKilled";
    static constexpr char INFECTED_KILLED_ID[] = "InfectedKilled";
    static constexpr char HEAD_SHOTS_ID[] = "HeadShots";
    static constexpr char TOTAL_EXPEDITIONS_ID[] = "TotalExpeditions";
    static constexpr char SAFE_RETURNS_ID[] = "SafeReturns";
    static constexpr char HORDE_LEVEL_REACHED_ID[] = "Horde level reached";
    static constexpr char GAME_TIME_ID[] = "Game Time";
    static constexpr char HORDE_ID[] = "Horde";
    static constexpr char REMAINING_INFECTED_ID[] = "RemainigInfected";

    /// Reads the table of a language of `Languages`, 0..7. A missing, empty or unknown text is a `FatalError`.
    MultiLanguageStrings(const Tables& tables, int languageIndex);
    MultiLanguageStrings(const MultiLanguageStrings&) = delete;
    ~MultiLanguageStrings();

    /// The text for an item id, an item id followed by `DESCRIPTION_KEY`, one of the ids above, "none", a body part's
    /// name or a zone scene's name. Empty for anything else.
    std::string GetString(std::string_view id) const;

    const int indexID;

    // clang-format off
    KELMAR_TEXTS(
        // Weapon names.
        ak47, colt1911, aks74u, awp, desertEagle, dragunov, g3, g36, galil, glock17, m3, m4s90, m249, m416, mac10,
        magnum357, mp5, mp7, negev, nova, scarl, springfieldM1A, waltherPP, wm1887, famas, mp9, r870, sig552, spas12,
        type89, xcrl, katana, kitchenKnife, machete, pickaxe, shadowstrike, smallAxe, smallScythe, soulreaper,
        tacticalAxe, tacticalKatana,
        // Weapon descriptions.
        ak47_description, colt1911_description, aks74u_description, awp_description, desertEagle_description,
        dragunov_description, g3_description, g36_description, galil_description, glock17_description, m3_description,
        m4s90_description, m249_description, m416_description, mac10_description, magnum357_description,
        mp5_description, mp7_description, negev_description, nova_description, scarl_description,
        springfieldM1A_description, waltherPP_description, wm1887_description, famas_description, mp9_description,
        r870_description, sig552_description, spas12_description, type89_description, xcrl_description,
        katana_description, kitchenKnife_description, machete_description, pickaxe_description,
        shadowstrike_description, smallAxe_description, smallScythe_description, soulreaper_description,
        tacticalAxe_description, tacticalKatana_description,
        // Ammunition and throwables.
        acp45, acp45_description, mm762, mm762_description, magnum308, magnum308_description, acp380,
        acp380_description, gauge12, gauge12_description, mm556, mm556_description, mm9, mm9_description, m26,
        m26_description, landmine, landmine_description,
        // Consumables and resources.
        bandages, bandages_description, painkillers, painkillers_description, adrenalineInjector,
        adrenalineInjector_description, lockPicks, lockPicks_description, metalParts, metalParts_description,
        fabricParts, fabricParts_description, tools, tools_description, wire, wire_description, glass,
        glass_description, chemicals, chemicals_description, batteries, batteries_description, food, food_description,
        fuel, fuel_description, electronicParts, electronicParts_description,
        // Categories.
        loot, weapons, ammo, consumables, resources, weapon, consumable, resource,
        // Buttons.
        Start, Confirm, Cancel, None,
        // Statistics and horde labels.
        ExperiencePoints, Accuracy, PlayersKilled, InfectedKilled, HeadShots, TotalExpeditions, SafeReturns,
        HordeLevelReached, GameTime, Horde, RemainigInfected,
        // Body parts.
        Head, Eyes, Top, Bottom, Shoes, Hats, Hair, Eyewear, Hands, Moustaches, Bears, Masks, Backpack,
        // First-time hints, in rich text.
        WelcomeShelter, TutorialInfectedZoneSection, TutorialEquipmentSection, TutorialTraderSection,
        TutorialCosmeticSection,
        // Messages and labels.
        SafeReturn, YouDied, Watching, StartsIn, LeavingIn, Searching, Joining, YouAreNotInjured, AirdropReleased,
        YouCannotModifyYourEquipment, YouSureStartWithNoEquipment, GoToEquipment, SuccessfulPurchase, FailedPurchase,
        SuccessfulSale, FailedSale, Invalid_email, Invalid_password, Invalide_email_or_password, Account_not_found,
        Account_in_use, Account_banned, Introduce_email_and_password, Password_is_short, Email_or_password_not_match,
        Wait_time, Password_email_sent, Introduce_nickname, Nickname_is_short, Nickname_in_use, Oops_somethin_wrong,
        Update_Game, DeleteAccountWarning, DeleteAccountWarningAreYouSure, DeleteAccount, LogoutWarning, Logout,
        FriendRequestSentTo, ExitGroupWarning, RemoveFriendListWarning, IsInvitingYouToTheGroup,
        HasBeenInvitedToTheGroup, TheGroupIsFull, RemoveFriendGroupWhileMatchmakingWarning,
        OnlyGroupLeaderIsAllowToMatchamakingWarning, FriendsDifferentVersionWarning, ModeMaxSquadSizeReached,
        Extra_Coins_Limit_Reach, You_Are_Purchasing_Item, You_Dont_have_enough, Holy_Valley, Abandoned_Factory,
        Server_is_full, Connection_lost, Connection_error, Server_could_not_save, NoInternetConnection, NoAdsAvailable)
    // clang-format on

private:
    std::map<std::string, const std::string*, std::less<>> textById;
};

#undef KELMAR_TEXTS

} // namespace kelmar
