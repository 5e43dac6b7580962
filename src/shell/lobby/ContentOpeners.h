#pragma once

class Binder;

/// What the lobby and the menus share about the scene root's openers.
namespace ContentOpeners {

/// Lets a layout's buttons name the openers as their actions.
void Bind(Binder& layout);
/// This store has no achievements, and offers a survey in their place.
bool OffersSurvey();

}  // namespace ContentOpeners
