#pragma once

#include <memory>

#include "features/club/ConstantClub.h"
#include "ui/Foresight.h"
#include "ui/View.h"

namespace glimmora::club {

/// A man's name as the art spells it, in folders and labels: "chris".
std::string nameOf(Man man);

/// Puts the man's haunt into the `placeMC` of `screen`, if it has one.
void showPlace(Clip& screen, Man man);
/// Puts the man into `holder` of `screen`, and his haunt into its `placeMC` if it has one.
void showMan(Clip& screen, Man man, std::string_view mood, std::string_view holder = "manMC");
/// Puts the player, as she is dressed, into the `avatarMC` of `screen`.
void showPlayer(Clip& screen, bool animate);

/// Base of whatever fills the club's page.
class AbstractClub : public View {
public:
    using View::View;

protected:
    /// The screens that may follow this one, kept while it lasts.
    Foresight _foresight{*this};

    /// Wires a button in the club's manner: it is silent and acts only once.
    Clip& buttonOnce(std::string_view path, Action action);

    /// Puts the man into `holder`, and his haunt into the art's `placeMC` if it has one.
    void showMan(Man man, std::string_view mood, std::string_view holder = "manMC");
    /// Puts the player, as she is dressed, into the art's `avatarMC`.
    void showPlayer(bool animate);

    /// Asks the page for another sub-screen, which replaces this one inside the call.
    void change(ConstantClub page, Man man = CHRIS) { dispatch(ClubPageEvent{page, man}); }
};

}  // namespace glimmora::club
