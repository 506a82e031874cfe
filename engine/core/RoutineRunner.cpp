/*
 * Drives coroutines owned by behaviours. Starting one runs its first step at once; each step then
 * copies the wait left in the promise into an entry, and the frame pass resumes entries whose wait
 * is over. Stopping only marks an entry and frees its coroutine when it is not executing, and the
 * sweep at the end of a pass removes the entry itself.
 */
#include <algorithm>
#include <limits>

#include "engine/core/AppInternals.hpp"
#include "engine/core/Behaviour.hpp"

namespace engine {

RoutineRunner::~RoutineRunner() {
    clear();
}

RoutineId RoutineRunner::start(Behaviour& owner, Routine routine, double now,
                               unsigned long long frame) {
    auto h = routine.release();
    if (!h) return {};
    auto e = std::make_unique<Entry>();
    e->owner = std::static_pointer_cast<Behaviour>(owner.shared_from_this());
    e->ownerPtr = &owner;
    e->handle = h;
    e->id = nextId_++;
    // Stays valid if the first step starts further routines and the vector grows, because entries
    // are held by pointer.
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    step(ref, now, frame);
    return RoutineId(ref.id);
}

bool RoutineRunner::step(Entry& e, double now, unsigned long long frame) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    auto& p = e.handle.promise();
    // Copied out first because the promise is destroyed together with the coroutine.
    std::exception_ptr error = p.error;
    // The stopped case covers a routine that was stopped during its own step; it could not be
    // destroyed while executing, so that happens here.
    if (error || e.handle.done() || e.stopped) {
        e.handle.destroy();
        e.handle = {};
        e.stopped = true;
        if (error) std::rethrow_exception(error);
        return false;
    }
    e.frame = frame;
    e.waitFrame = p.waitFrame;
    e.due = now + double(p.waitSeconds);
    e.clock = std::move(p.clock);
    p.clock = nullptr;
    e.clockSeconds = p.clockSeconds;
    e.clockElapsed = 0.f;
    return true;
}

void RoutineRunner::stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id != id.value() || e->stopped) continue;
        e->stopped = true;
        if (!e->running) {
            e->handle.destroy();
            e->handle = {};
        }
    }
}

void RoutineRunner::stopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e->ownerPtr == owner && !e->stopped) stop(RoutineId(e->id));
}

bool RoutineRunner::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->id == id.value() && !e->stopped && !e->owner.expired();
    });
}

bool RoutineRunner::empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const auto& e) { return !e->stopped && !e->owner.expired(); });
}

double RoutineRunner::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        if (e->stopped || e->owner.expired()) continue;
        // A frame wait is due at once, whatever the timed entries say. A clock wait leaves
        // waitSeconds at 0, so its due time is that of its last step.
        if (e->waitFrame) return -std::numeric_limits<double>::infinity();
        due = std::min(due, e->due);
    }
    return due;
}

void RoutineRunner::run(double now, unsigned long long frame, bool holdFrames) {
    // Routines started during this pass are appended and wait for a later frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        if (e.owner.expired()) {
            stop(RoutineId(e.id));
            continue;
        }
        // Keeps a routine to one step per frame, even if it was started earlier in this one.
        if (e.frame >= frame) continue;
        if (e.clock) {
            if (holdFrames) continue;
            // Asked once per pass: a 0.2 s wait fed 0.125 each time resumes on the second, at
            // 0.25.
            e.clockElapsed += e.clock();
            if (e.clockElapsed < e.clockSeconds) continue;
        } else if (e.waitFrame ? holdFrames : now < e.due) {
            continue;
        }
        step(e, now, frame);
    }
    sweep();
}

void RoutineRunner::sweep() {
    // A running entry must stay, since a step further up the call stack still refers to it.
    std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
}

void RoutineRunner::clear() {
    for (auto& e : entries_)
        if (e->handle && !e->running) e->handle.destroy();
    entries_.clear();
}

}  // namespace engine
