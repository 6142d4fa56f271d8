// A file name that exists only for a moment, such as that of a record on its way into place. Should the
// process be told to end meanwhile, the name goes with it, so that nothing is left beside the user's files.
#pragma once

#include <string>

namespace zorvik {

class [[nodiscard]] FleetingName {
public:
    /// From now on a SIGTERM, SIGHUP or SIGINT removes `path` before it ends the process as it would
    /// have. A signal that the program ignores or handles itself is left to it. Made before the name
    /// exists, so that no moment is missed.
    explicit FleetingName(const std::string& path);

    /// The signals are as they were. Made once the name has gone or has taken the place of another.
    ~FleetingName();

    FleetingName(const FleetingName&) = delete;
    FleetingName& operator=(const FleetingName&) = delete;

private:
    bool guarding_ = false;
};

}  // namespace zorvik
