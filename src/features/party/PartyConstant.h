#pragma once

#include "engine/Owner.h"

/// The tuning of the parties. A party is named by its city and its index there, both from 0.
namespace glimmora::party::PartyConstant {

inline constexpr int PARTIES_PER_CITY = 5;
inline constexpr int TOTAL_TOPIC = 5;

// Guests of a single-screen room, and of each half of a large one.
inline constexpr int MIN1 = 4;
inline constexpr int TOTAL1 = 7;
inline constexpr int MIN2 = 3;
inline constexpr int TOTAL2 = 5;

inline constexpr double AVATAR_SCALE = 0.35;
inline constexpr int AVATAR_OFFSET = -116;         ///< From her spot to her origin.
inline constexpr int AVATAR_PREVIEW_OFFSET = -25;  ///< From there to her bubble.
inline constexpr int STAR_OFFSET = -45;            ///< From her bubble to the star burst.
inline constexpr int PREVIEW_OFFSET = -120;        ///< From a guest's spot to the guest's bubble.

// The steps of a chat.
inline constexpr Duration LOADING_TIME = 800ms;
inline constexpr Duration SHORT_TIME = 200ms;
inline constexpr Duration MY_TIME = 800ms;
inline constexpr Duration IMAGE_TIME = 2s;
inline constexpr Duration ITEM_TIME = 800ms;
inline constexpr Duration MARK_TIME = 4800ms;   ///< From the click until a won guest is marked.
inline constexpr Duration TOTAL_TIME = 7200ms;  ///< From the click until a lost guest leaves.

/// The stamina that one chat costs, and what a won chat pays; 0 where there is no such party.
int getFee(int city, int party);
int getRewardCharm(int city, int party);
int getRewardGold(int city, int party);

/// Draws the chance of winning one chat in this item set; 0 without a set.
double getGemFactor(int grade);

}  // namespace glimmora::party::PartyConstant
