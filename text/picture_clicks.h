#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "core/currency.h"
#include "core/extended.h"
#include "text/composition.h"
#include "text/number_text.h"
#include "text/undo_stack.h"

// Counting notes and coins by clicking their pictures, for every front end: what a click makes
// of the amount, and the history that takes clicks back exactly.

// The amount a click on a picture of face makes of the amount in side's field: pieces is 1, or
// -1 for Shift+click. nullopt when the click is refused because the result could not be held
// or broken down. Throws TMathError when amount itself is already out of range, which is
// reported as typing it was.
std::optional<Extended> CountedAmount(TSide side, Extended amount, Currency face, int pieces,
                                      TSeparators separators);

// The clicks made, to be taken back and undone exactly. TState is what the fields held: their
// texts, not their amounts, go back, since converting an amount back from the other currency's
// eight decimals need not give the amount it came from (5 000 Sk + 1 000 Sk + 5 EUR - 5 EUR
// read 5 999,99999987 Sk). TPicture names the picture clicked. Every call that looks at a
// state is given holds(state): whether the fields still hold that state's amounts.
template <class TPicture, class TState>
class TPictureClicks {
public:
    struct TClick {
        TPicture Picture;
        int Pieces = 0;
        TState Before;
        TState After;
    };

    explicit TPictureClicks(std::size_t depth) : m_clicks(depth) {}

    // What a Shift+click on picture takes the fields back to: the state before the click just
    // made on it, while the fields hold what that click left. nullopt otherwise.
    template <class F>
    std::optional<TState> TakeBack(const TPicture& picture, F&& holds) const {
        const TClick* last = m_clicks.NextUndo();
        if (last && last->Picture == picture && last->Pieces > 0 && holds(last->After)) {
            return last->Before;
        }
        return std::nullopt;
    }

    void Record(TClick click) { m_clicks.Record(std::move(click)); }
    void Clear() { m_clicks.Clear(); }

    // The state to show for undoing the newest click, or for redoing the newest undone one.
    // nullopt when there is none, and when the amounts have been changed otherwise since: then
    // the clicks on that side are gone, so that nothing typed is thrown away, while a click
    // undone just before still starts from what is shown.
    template <class F>
    std::optional<TState> Undo(F&& holds) {
        return Step(
            m_clicks.NextUndo(), &TClick::After, holds, [this] { m_clicks.ForgetUndo(); },
            [this] { return m_clicks.Undo()->Before; });
    }
    template <class F>
    std::optional<TState> Redo(F&& holds) {
        return Step(
            m_clicks.NextRedo(), &TClick::Before, holds, [this] { m_clicks.ForgetRedo(); },
            [this] { return m_clicks.Redo()->After; });
    }

private:
    template <class F, class G, class H>
    std::optional<TState> Step(const TClick* next, TState TClick::*shown, F& holds, G&& forget,
                               H&& move) {
        if (!next) {
            return std::nullopt;
        }
        if (!holds(next->*shown)) {
            forget();
            return std::nullopt;
        }
        return move();
    }

    TUndoStack<TClick> m_clicks;
};
