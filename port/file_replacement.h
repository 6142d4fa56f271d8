// Writing a file so that nothing can leave it half written: the new contents go to a file of their own
// beside it, which takes its name in one step once it is whole. At every moment the path holds the old
// contents or the new ones, whatever stops the process. Where the file system can hold a file without a
// name, the new contents have none until the moment they take over, so that not even a kill leaves
// anything beside the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "port/fleeting_name.h"

namespace zorvik {

class [[nodiscard]] FileReplacement {
public:
    /// Prepares to replace the file at `path`, or to create it. A link is followed to the file it names,
    /// and that file keeps its permissions and, where the process may keep it, its owner. What is not a
    /// plain file, such as a device or a pipe, is written in place, as nothing can stand in for it.
    explicit FileReplacement(const std::string& path);

    /// A replacement that was not committed is thrown away, and the file stays as it was.
    ~FileReplacement();

    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// Whether the new contents could be begun.
    bool is_open() const { return descriptor_ >= 0; }

    /// Adds to the new contents; false if they cannot be stored.
    bool write(std::string_view text);

    /// Puts the new contents in place of the old; false, the old ones staying, if that fails.
    bool commit();

private:
    /// Where the new contents grow.
    enum class Staging {
        IN_PLACE,  ///< In the file itself.
        UNNAMED,   ///< In a file with no name until it is whole, which vanishes with the process.
        NAMED,     ///< In a hidden file beside it, where the file system cannot make one without a name.
    };

    template <typename Take>
    bool claim_hidden_name(Take take);
    bool begin_named();
    bool name_contents();
    bool copy_to_named();
    void throw_away();

    std::string path_;  ///< The file that is replaced.
    Staging staging_ = Staging::NAMED;
    std::string temporary_;              ///< The hidden name of the new contents while they have one.
    std::optional<FleetingName> guard_;  ///< Removes that name if the process is told to end.
    int descriptor_ = -1;
    bool failed_ = false;
};

}  // namespace zorvik
