#pragma once

#include "engine/Clip.h"

namespace glimmora::lesson {

/// An answer card.
class Example final : public Clip {
public:
    explicit Example(std::string words);

    const std::string& words() const { return _words; }

    /// Glows until told otherwise.
    void hint();
    /// Shakes once.
    void alert() { gotoAndPlay("no"); }
    void rest() { gotoAndStop(1); }

private:
    std::string _words;
};

/// The cards of one question, hanging centred below the origin. A card answers as soon as it is touched.
class AbstractKit : public DisplayObject {
public:
    /// Lays out the next question.
    virtual void initialize(const std::vector<std::string>& texts) = 0;

    /// A right card that leaves more to be picked.
    Signal<> advanced;
    /// A wrong card.
    Signal<> missed;
    /// The question is over, and was answered rightly or not.
    Signal<bool> finished;

protected:
    /// Deals a card for each text over shuffled places. Where there are more cards than places, those of the
    /// earlier texts lie on top.
    void deal(const std::vector<std::string>& texts, int columns, int rows, double gap);
    virtual void pick(Example& card) = 0;

    /// In the order of the texts.
    std::vector<Example*> _cards;
};

/// The puzzle: a word's letters, to be picked in order while the next one glows.
class SpellKit final : public AbstractKit {
public:
    void initialize(const std::vector<std::string>& pieces) override;

private:
    void pick(Example& card) override;
};

/// The summary: one pick from a row of words. The first text is the right one.
class ChoiceKit final : public AbstractKit {
public:
    void initialize(const std::vector<std::string>& choices) override;

private:
    void pick(Example& card) override;
};

}  // namespace glimmora::lesson
