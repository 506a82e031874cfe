/*
 * Holds timed calls of behaviour methods by name and runs those that are due, by time and then by
 * order of adding. Cancelling only marks an entry; run removes marked and ownerless entries at its
 * end, and the queries skip them until then.
 */
#include <algorithm>
#include <limits>

#include "engine/core/AppInternals.hpp"
#include "engine/core/Behaviour.hpp"

namespace engine {

void Scheduler::add(Behaviour& owner, const std::string& method, double due, float repeat) {
    auto e = std::make_shared<Entry>();
    // owner does not keep the behaviour alive; ownerPtr serves only to compare identity.
    e->owner = std::static_pointer_cast<Behaviour>(owner.shared_from_this());
    e->ownerPtr = &owner;
    e->method = method;
    e->due = due;
    e->repeat = repeat;
    e->order = nextOrder_++;
    entries_.push_back(std::move(e));
}

void Scheduler::cancel(const Behaviour* owner, const std::string* method) {
    for (auto& e : entries_)
        if (e->ownerPtr == owner && (!method || e->method == *method)) e->cancelled = true;
}

bool Scheduler::has(const Behaviour* owner, const std::string& method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->cancelled && e->ownerPtr == owner && e->method == method && !e->owner.expired();
    });
}

bool Scheduler::empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const auto& e) { return !e->cancelled && !e->owner.expired(); });
}

double Scheduler::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_)
        if (!e->cancelled && !e->owner.expired()) due = std::min(due, e->due);
    return due;
}

void Scheduler::run(double now) {
    // Works on a copy, since a called method may add entries and so reallocate entries_. What it
    // adds waits for the next run, even if already due.
    std::vector<std::shared_ptr<Entry>> due;
    for (auto& e : entries_)
        if (!e->cancelled && e->due <= now) due.push_back(e);
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (auto& e : due) {
        if (e->cancelled) continue;  // cancelled by an earlier call of this pass
        auto owner = e->owner.lock();
        if (!owner) {
            e->cancelled = true;
            continue;
        }
        // A call that runs once is gone before it runs: IsInvoking is false inside it.
        if (e->repeat <= 0.f) e->cancelled = true;
        owner->callMethod(e->method);
        // Counts from the old due time, not from now: due 1.0 with repeat 0.5, run at 2.2, is
        // called once and becomes due at 1.5.
        if (!e->cancelled) e->due += e->repeat;
    }
    std::erase_if(entries_, [](const auto& e) { return e->cancelled || e->owner.expired(); });
}

}  // namespace engine
