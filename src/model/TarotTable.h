#pragma once

/// What the week's tarot fortune means for each activity. A fortune outside 0 to 4 reads as the best.
namespace glimmora::TarotTable {

enum Activity {
    SHOP,
    MAKEUP,
    STUDY,
    GAME,    ///< The cleaning and fly games.
    COORDI,  ///< The price game.
    CLUB,
    PARTY,
    SUNDAY,
    SUPER,  ///< The superstar contest.
};
inline constexpr int TOTAL = 9;

enum Fortune { WORST, BAD, NORMAL, GOOD, BEST };

/// 0 when the fortune is bad for the activity, 1 when it is so-so, 2 when it is good.
int getValue(Activity activity, int fortune);

/// The factor on rewards: 0.8, 1 or 1.3.
double getReward(Activity activity, int fortune);

/// The factor on prices: 1, 0.9 or 0.7.
double getSale(Activity activity, int fortune);

/// The factor on the score of a date game: 0.9, 1 or 1.2.
double getClubFactor(Activity activity, int fortune);

}  // namespace glimmora::TarotTable
