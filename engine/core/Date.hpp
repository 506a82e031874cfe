#pragma once
#include <optional>
#include <string>

namespace engine {

// A calendar date, no time of day, no zone.
struct Date {
    int year = 1970, month = 1, day = 1;
    friend bool operator==(const Date&, const Date&) = default;
};

// "YYYY-MM-DD" <-> Date. Parsing is strict: an unreadable text gives nullopt.
std::string toIso(const Date& d);
std::optional<Date> parseIso(const std::string& text);
// Whole calendar days from a to b (negative when b lies before a).
long daysBetween(const Date& a, const Date& b);
// The same for two ISO texts; nullopt when either cannot be read.
std::optional<long> daysBetween(const std::string& a, const std::string& b);

// Where "today" comes from: the local clock in the app, a fixed value in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};
class LocalClock : public Clock {
public:
    Date today() const override;
};
class FixedClock : public Clock {
public:
    explicit FixedClock(Date d) : date(d) {}
    Date today() const override { return date; }
    Date date;
};

}  // namespace engine
