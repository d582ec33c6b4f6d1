#pragma once

namespace standin {

/// The one object of its type, made on first use and never destroyed: the library calls the platform
/// from its static initialisers and from its exit handlers, so the platform's state must outlast both.
template <class State>
State& ProcessWide() {
    static auto* const state = new State();
    return *state;
}

}  // namespace standin
