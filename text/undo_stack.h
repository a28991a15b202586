#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Steps a user can undo and redo, newest last. Recording a step forgets what there was to
// redo; beyond the depth the oldest step goes. Undo and Redo move the newest step from one
// side to the other and hand it back, so the caller can put back what it says (and note
// anything the step should carry when it is redone or undone again).
template <class TStep>
class TUndoStack {
public:
    explicit TUndoStack(std::size_t depth) : m_depth(depth) {}

    void Record(TStep step) {
        m_undone.clear();
        m_done.push_back(std::move(step));
        if (m_done.size() > m_depth) {
            m_done.erase(m_done.begin());
        }
    }

    bool CanUndo() const { return !m_done.empty(); }
    bool CanRedo() const { return !m_undone.empty(); }
    // The step the next Undo or Redo moves; nullptr when there is none.
    const TStep* NextUndo() const { return m_done.empty() ? nullptr : &m_done.back(); }
    const TStep* NextRedo() const { return m_undone.empty() ? nullptr : &m_undone.back(); }

    // The step undone, now the next to redo; nullptr when there was none.
    TStep* Undo() { return Move(m_done, m_undone); }
    // The step redone, now the next to undo; nullptr when there was none.
    TStep* Redo() { return Move(m_undone, m_done); }

    void Clear() {
        m_done.clear();
        m_undone.clear();
    }
    void ForgetUndo() { m_done.clear(); }
    void ForgetRedo() { m_undone.clear(); }

    // Calls change on every step, done and undone.
    template <class F>
    void ForEach(F&& change) {
        for (std::vector<TStep>* side : {&m_done, &m_undone}) {
            for (TStep& step : *side) {
                change(step);
            }
        }
    }

private:
    static TStep* Move(std::vector<TStep>& from, std::vector<TStep>& to) {
        if (from.empty()) {
            return nullptr;
        }
        to.push_back(std::move(from.back()));
        from.pop_back();
        return &to.back();
    }

    std::size_t m_depth;
    std::vector<TStep> m_done;
    std::vector<TStep> m_undone;
};
