#pragma once

#include <random>

#include "harness/Learner.h"

namespace glimmora::play {

/// What sort of person is playing.
struct Habits {
    Language language = Language::ENGLISH;
    /// The share of the missions and battles that she takes up, and of the games in which she then tries.
    double diligence = 1;
    /// She stops playing on every so-manyth night, and comes back the next day.
    int nightsInASitting = 20;
    /// Of the game's chance and her own.
    std::uint64_t seed = 1;
};

/// What a run had come to when its ending was shown.
struct Career {
    EndingTable::Ending ending = EndingTable::BUM;
    int level = 0;
    int shops = 0;
    int parties = 0;
    /// The day on which each city's contest was won.
    std::vector<int> contestDays;
};

/// Plays the whole game from its first launch. She reads the game's state to decide, but acts through pointer
/// and keyboard alone, and claims no advert. When she finds no way on, or a restart has changed her
/// records, she throws.
class Player final : public Playtest {
public:
    explicit Player(const Habits& habits = {});
    /// The game ends before the ears that listen to it.
    ~Player() override { kill(); }

    /// Plays on to the next ending, and from there to the first morning of a new run.
    Career playRun();
    int restarts() const { return _restarts; }

private:
    std::unique_ptr<AudioOutput> makeAudioOutput() override { return _learner.ears(); }

    void playPage();
    void workThroughMissions();
    void doMission(ConfigConstant::Mission mission);
    void startMission(const std::string& card, int fee);
    void takeVacation();
    void sleep();
    void comeBackTomorrow();
    void watchEnding();
    bool feelsLikeIt();

    Habits _habits;
    std::minstd_rand _whim;
    moves::Learner _learner{*this};
    Career _career;
    bool _hasEnded = false;
    /// Today's missions that she has yet to consider, and the day that they belong to.
    std::vector<ConfigConstant::Mission> _agenda;
    int _agendaDay = 0;
    int _lastRestartDay = 0;
    int _restarts = 0;
};

}  // namespace glimmora::play
