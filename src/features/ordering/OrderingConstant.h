#pragma once

/// The kinds of tile, what they are worth and how often they come.
namespace glimmora::ordering::OrderingConstant {

enum Kind {
    ID_DEFAULT = -1,
    ID_SCORE_3 = 1,
    ID_SCORE_5,
    ID_SCORE_10,
    ID_SCORE_20,
    ID_BOMB_20 = 11,
    ID_BOMB_50,
    ID_BOMB_100,
    ID_TIME_7 = 21,
    ID_X_2 = 31,
    ID_X_3,
};

// The values count, not the numbers in their names.
inline constexpr int SCORE_3 = 3;
inline constexpr int SCORE_5 = 10;
inline constexpr int SCORE_10 = 25;
inline constexpr int SCORE_20 = 40;
inline constexpr int BOMB_20 = 20;
inline constexpr int BOMB_50 = 40;
inline constexpr int BOMB_100 = 100;
inline constexpr int TIME_7 = 7;
inline constexpr int X_2 = 2;
inline constexpr int X_3 = 3;

/// The cash that one more game costs.
inline constexpr int AGAIN_FEE = 3;

/// What a tile of one kind does when it is taken in turn.
struct Rule {
    Kind kind;
    const char* art;
    int points = 1;
    /// A bomb: the tiles it clears, itself included, and how many of them are counted one a frame.
    int run = 0;
    int steps = 0;
    int seconds = 0;
    /// A fever: what it multiplies points by.
    int factor = 0;

    bool isSpecial() const { return run > 0 || seconds > 0 || factor > 0; }
};

const Rule& ruleOf(Kind kind);

/// At this fortune, every so-manyth number is a jewel, and every so-manyth a special tile.
int getScoreStep(int fortune);
int getBonusStep(int fortune);

/// A random jewel, and a random special tile.
Kind getScoreID();
Kind getBonusID();

/// Decides the kinds of the tiles 1, 2, 3 and so on.
class Dealer {
public:
    explicit Dealer(int fortune) : _scoreStep(getScoreStep(fortune)), _bonusStep(getBonusStep(fortune)) {}

    const Rule& next();

private:
    int _scoreStep;
    int _bonusStep;
    int _number = 0;
    /// No special tile comes up to this number: a bomb clears its run, and one plain tile follows.
    int _shadowEnd = 0;
};

}  // namespace glimmora::ordering::OrderingConstant
