#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Download.h"

namespace hx {

/// A promotion picture and its link. The downloads run, but nothing takes up what they bring, so it is never shown.
struct Promo {
    bool valid = false;
    /// The picture and the text of links from the promotion server; none while no server is set.
    std::unique_ptr<Download> imgRequest;
    std::unique_ptr<Download> linksRequest;
    std::string img;
    std::string link;
};

/// The gateway to game services and outside links. The game service is a local stand-in that keeps achievements in
/// the data folder, and advertising is inert. The only connections are the promotion downloads, which start at the
/// first use of the class when the build sets `promoServer` in assets/links.txt; by default it is empty.
struct Services {
    static constexpr std::string_view promoPicturePath = "/promo/cover.jpg";
    static constexpr std::string_view promoLinksPath = "/promo/links.txt";

    static constexpr std::string_view achievementPassFirstTwoPacks = "PassFirstTwoPacks";
    static constexpr std::string_view achievementCollectThreeLockedJigsawPieces = "CollectThreeLockedJigsawPieces";
    static constexpr std::string_view achievementMaximumSanity = "MaximumSanity";
    static constexpr std::string_view achievementFinishAllLevels = "FinishAllLevels";
    static constexpr std::string_view achievementFinishEpilogueLevel = "FinishEpilogueLevel";
    static constexpr std::string_view achievementCollectAllJigsaws = "CollectAllJigsaws";
    static constexpr std::string_view achievementFinishSuperSecret = "FinishSuperSecret";
    static constexpr std::string_view achievementAssembleAllJigsaws = "AssembleAllJigsaws";
    static constexpr std::string_view achievementFinishInUnder25Seconds = "FinishInUnder25Seconds";
    static constexpr std::string_view achievementFinishAllEndings = "FinishAllEndings";

    /// In the order of the achievements view.
    static constexpr std::array achievements{
        achievementPassFirstTwoPacks,      achievementCollectThreeLockedJigsawPieces,
        achievementFinishInUnder25Seconds, achievementMaximumSanity,
        achievementFinishAllLevels,        achievementFinishEpilogueLevel,
        achievementFinishAllEndings,       achievementCollectAllJigsaws,
        achievementAssembleAllJigsaws,     achievementFinishSuperSecret,
    };

    static inline bool showLogOnScreen = false;
    static inline bool showLogInConsole = true;
    /// The lines collected while `showLogOnScreen` is set.
    static inline std::string logData;
    static inline bool inited = false;
    static inline Promo coverPromo;
    static inline Promo moreGamesPromo;
    /// The player is signed in; achievements earned while this is false are dropped.
    static inline bool usingGooglePlayGameServices = false;

    /// Signs in unless the player has declined. Acts once a process.
    static void init();
    static void loginGooglePlay();
    static void logout();
    static void saveAchievement(std::string_view achievement);
    static void showAchievementsUI();

    /// A store link whose address is not set has no button.
    static bool hasStoreLink1();
    static bool hasStoreLink2();
    /// An account service is set in assets/links.txt; without one the local record needs no signing in or out.
    static bool hasGameService();
    static void openStoreLink1();
    static void openStoreLink2();

    static void log(std::string_view line);
    static void update();
    /// Shows the collected log over the scene while `showLogOnScreen` is set.
    static void onGUI();

    /// Back to the state of a new process: running downloads are cancelled, and the next use starts them again.
    static void forget();
    /// Replaces a setting of assets/links.txt until the end of the process, and returns the one it replaces.
    static std::string setAddress(const std::string& key, std::string value);
};

}  // namespace hx
