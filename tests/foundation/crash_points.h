// Stops the process dead right after a chosen call that makes a change of a file lasting or visible: a
// rename, a sync or an unlink, whoever makes it. SQLite's commits are the unlinks of its journals.
#pragma once

#include <string>
#include <vector>

namespace vantor::test::crash_points {

struct Call {
    /// "rename", "sync" or "unlink".
    std::string kind;
    /// The bare name of the file, or of the folder, that it changed.
    std::string file;
};

/// Writes down every such call from now on, and forgets the last record.
void startRecording();
std::vector<Call> stopRecording();
/// The process is killed, as by kill -9, as soon as the nth such call from now on (counted from 1) returns.
void killAfter(int nth);

} // namespace vantor::test::crash_points
