#pragma once

#include "PipeFiles.h"

#include "judgefiles/JudgeFileRefused.h"
#include "judgefiles/MeetSessions.h"
#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace jurix {

// So that a failing comparison shows the sessions, not their bytes.
inline void PrintTo(const MeetSession& session, std::ostream* out) {
    *out << session.number << " " << toUtf8(session.date) << " " << toUtf8(session.startTime)
         << " \"" << toUtf8(session.name) << "\"";
}

namespace test {

using Sessions = std::vector<MeetSession>;

// The sessions a file of these bytes gives, read as a pipe would bring it.
inline Sessions sessionsOf(const std::string& bytes, const std::string& name = "veranstaltung") {
    PipeFiles files(bytes);
    return readMeetSessions(files, name);
}

// The sentence with which such a file is refused; empty when it is taken.
inline std::string refusalOf(const std::string& bytes, const std::string& name = "veranstaltung") {
    try {
        sessionsOf(bytes, name);
    } catch (const JudgeFileRefused& refused) {
        return refused.what();
    }
    return {};
}

// Each fixture gives the sessions beside it.
inline void
expectFixtureSessions(std::initializer_list<std::pair<const char*, Sessions>> fixtures) {
    LocalTextFiles files;
    for (const auto& [file, sessions] : fixtures) {
        EXPECT_EQ(readMeetSessions(files, std::string(JURIX_FIXTURES) + "/" + file), sessions)
            << file;
    }
}

struct SessionCase {
    const char* what;
    std::string file;
    Sessions sessions;
};

// Each file, under the given name, gives the sessions beside it.
inline void expectSessions(std::initializer_list<SessionCase> cases, const std::string& name) {
    for (const SessionCase& c : cases) {
        EXPECT_EQ(sessionsOf(c.file, name), c.sessions) << c.what;
    }
}

} // namespace test
} // namespace jurix
