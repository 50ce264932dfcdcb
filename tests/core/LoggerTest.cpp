#include "core/Breadcrumbs.h"
#include "core/LogBuffer.h"
#include "core/Logger.h"
#include "core/QtMessageRouting.h"
#include "core/StderrLogSink.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Sets HOME for one test and restores it afterwards.
class HomeOverride
{
public:
    explicit HomeOverride(const QByteArray &home)
        : m_saved(qgetenv("HOME"))
    {
        qputenv("HOME", home);
    }
    ~HomeOverride() { qputenv("HOME", m_saved); }

private:
    QByteArray m_saved;
};

LogRecord infoRecord(const QString &text)
{
    return {LogLevel::Info, "local.lumenpause.app", LogCategoryGroup::App, "Launch", text, text};
}

enum class Kind { pipe, socket, terminal };

// fds[0] reads what is written to fds[1]; a terminal passes the bytes through unchanged.
bool openReaderAndWriter(Kind kind, int fds[2])
{
    switch (kind) {
    case Kind::pipe: return ::pipe2(fds, O_CLOEXEC) == 0;
    case Kind::socket: return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0;
    case Kind::terminal:
        fds[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fds[0] < 0 || ::grantpt(fds[0]) != 0 || ::unlockpt(fds[0]) != 0)
            return false;
        fds[1] = ::open(::ptsname(fds[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw = {};
        if (fds[1] < 0 || ::tcgetattr(fds[1], &raw) != 0)
            return false;
        ::cfmakeraw(&raw);
        return ::tcsetattr(fds[1], TCSANOW, &raw) == 0;
    }
    return false;
}

// Whatever the reader's end holds now, without waiting for more.
QByteArray readAvailable(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    QByteArray bytes;
    char buffer[65536];
    for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, count);
    return bytes;
}

} // namespace

TEST(LoggerTest, EventsListFieldsSortedByKeyAndQuoteOnlyValuesWithWhitespace)
{
    EXPECT_EQ(formatLogEvent("runtime_services_started"), "runtime_services_started");
    EXPECT_EQ(formatLogEvent("detected_activity_started",
                             {{"confidence", "80%"}, {"breakPause", "true"}}),
              "detected_activity_started | breakPause=true confidence=80%");
    EXPECT_EQ(formatLogEvent("e", {{"b", "2"}, {"a", "1"}, {"apple", "x"}, {"Zed", "y"}}),
              "e | Zed=y a=1 apple=x b=2");
    EXPECT_EQ(formatLogEvent("e", {{"title", "Lunch break"}}), R"(e | title="Lunch break")");
    EXPECT_EQ(formatLogEvent("e", {{"title", "say \"hi\" now"}}), R"(e | title="say \"hi\" now")");
    EXPECT_EQ(formatLogEvent("e", {{"title", "a\"b"}}), R"(e | title=a"b)");
    EXPECT_EQ(formatLogEvent("e", {{"path", "a\\b c"}}), R"(e | path="a\b c")");
    EXPECT_EQ(formatLogEvent("e", {{"text", "line\nbreak"}}), "e | text=\"line\nbreak\"");
}

TEST(LoggerTest, DurationsRoundDownAndPercentagesRoundHalfAwayFromZero)
{
    EXPECT_EQ(formatSecondsForLog(42.7), "42s");
    EXPECT_EQ(formatSecondsForLog(59.9), "59s");
    EXPECT_EQ(formatSecondsForLog(-0.5), "-1s");
    EXPECT_EQ(formatSecondsForLog(0), "0s");
    EXPECT_EQ(formatSecondsForLog(1e20), "100000000000000000000s");
    EXPECT_EQ(formatPercentForLog(0.125), "13%");
    EXPECT_EQ(formatPercentForLog(0.8), "80%");
    EXPECT_EQ(formatPercentForLog(-0.125), "-13%");
    EXPECT_EQ(formatBoolForLog(true), "true");
    EXPECT_EQ(formatBoolForLog(false), "false");
}

TEST(LoggerTest, SanitisingRedactsHomePathsEmailsUuidsAndSecretValues)
{
    HomeOverride home("/home/ada");
    EXPECT_EQ(sanitizeLogMessage("Saved /home/ada/.local/share/Lumenpause/stats.json"),
              "Saved [HOME]/.local/share/Lumenpause/stats.json");
    EXPECT_EQ(sanitizeLogMessage("from Ada.Lovelace@Example.ORG and bob@mail.example.com"),
              "from [REDACTED_EMAIL] and [REDACTED_EMAIL]");
    EXPECT_EQ(sanitizeLogMessage("id 1b4e28ba-2fa1-41d2-883f-0016d3cca427 and "
                                 "1B4E28BA-2FA1-41D2-883F-0016D3CCA427"),
              "id [REDACTED_ID] and [REDACTED_ID]");
    EXPECT_EQ(sanitizeLogMessage("token=abc123&user=ada"), "token=[REDACTED]&user=ada");
    EXPECT_EQ(sanitizeLogMessage("password: hunter2, next"), "password: [REDACTED], next");
    EXPECT_EQ(sanitizeLogMessage(R"({"api_key": "k-1", "name": "x"})"),
              R"({"api_key": "[REDACTED]", "name": "x"})");
}

// Secret keys inside longer names carry secrets as much as the bare keys do.
TEST(LoggerTest, SecretValuesAreRedactedUnderLongerKeyNamesToo)
{
    const std::pair<const char *, const char *> cases[] = {
        {"userPassword=hunter2", "userPassword=[REDACTED]"},
        {"sessionToken: abc123, next", "sessionToken: [REDACTED], next"},
        {R"({"githubToken":"ghp_16C7e42F292c6912E7710c838347Ae178B4a"})",
         R"({"githubToken":"[REDACTED]"})"},
        {"X-Api-Key = 'k-1'&page=2", "X-Api-Key = '[REDACTED]'&page=2"},
        {"myClientSecret=s3cr3t}", "myClientSecret=[REDACTED]}"},
    };
    for (const auto &[message, sanitised] : cases)
        EXPECT_EQ(sanitizeLogMessage(message), sanitised) << message;
}

TEST(LoggerTest, SanitisingLeavesNonMatchingTextAlone)
{
    HomeOverride home("/home/ada");
    // Only UUIDs of versions 1 to 5 in the RFC 4122 variant are identifiers worth hiding.
    for (const char *text : {"00000000-0000-0000-0000-000000000000",
                             "1b4e28ba-2fa1-01d2-883f-0016d3cca427",
                             "1b4e28ba-2fa1-61d2-883f-0016d3cca427",
                             "1b4e28ba-2fa1-91d2-883f-0016d3cca427",
                             "nobody@localhost",
                             "monkey=banana"}) {
        EXPECT_EQ(sanitizeLogMessage(text), text);
    }
}

TEST(LoggerTest, HomeOfSlashOrEmptyIsNotReplacedEverywhere)
{
    {
        HomeOverride home("/");
        EXPECT_EQ(sanitizeLogMessage("/var/lib/x and /tmp"), "/var/lib/x and /tmp");
    }
    {
        HomeOverride home("");
        EXPECT_EQ(sanitizeLogMessage("/var/lib/x"), "/var/lib/x");
    }
}

TEST(LoggerTest, CategoriesMapToTheirGroupAndUnknownOnesToApp)
{
    const std::pair<const char *, const char *> table[] = {
        {"Launch", "App"}, {"BreakScheduler", "Timer"}, {"BreakOverlay", "BreakEngine"},
        {"HUD", "BreakWindow"}, {"PlannedBreak", "Reminder"}, {"MenuBar", "MenuBar"},
        {"Media", "Wellness"}, {"StatsRepo", "Statistics"}, {"SmartPause", "SmartPause"},
        {"Shortcuts", "Shortcuts"}, {"OfficeHours", "OfficeHours"}, {"General", "General"},
        {"Sound", "App"}, {"", "App"}, {"breakscheduler", "App"},
    };
    for (const auto &[category, group] : table)
        EXPECT_EQ(logCategoryGroupName(logCategoryGroup(category)), group) << category;
}

TEST(LoggerTest, EachLevelReachesTheSinkTheBufferAndFromInfoUpTheBreadcrumbs)
{
    HomeOverride home("/home/ada");
    LogCapture log;
    const QString marker = QStringLiteral("marker-%1").arg(quintptr(&log));
    logDebug("Sound", marker + " debug in /home/ada");
    logInfo("Sound", marker + " info");
    logWarn("BreakScheduler", marker + " warn");
    logError("Stats", marker + " error");

    const QList<LogRecord> records = log.records();
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0].message, marker + " debug in [HOME]");
    EXPECT_EQ(records[0].group, LogCategoryGroup::App);
    EXPECT_EQ(records[2].group, LogCategoryGroup::Timer);
    EXPECT_EQ(records[1].subsystem, "local.lumenpause.app");

    QStringList lines = LogBuffer::shared().entries().filter(marker);
    ASSERT_EQ(lines.size(), 4);
    static const QRegularExpression shape(
        R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] \[(DEBUG|INFO|WARN|ERROR)\] \[\w+\] marker)");
    for (const QString &line : lines)
        EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines[0].contains("] [DEBUG] [Sound] " + marker + " debug in [HOME]"));
    EXPECT_TRUE(lines[3].contains("] [ERROR] [Stats] "));

    QStringList crumbs;
    for (const auto &crumb : Breadcrumbs::shared().crumbs()) {
        if (crumb.message.startsWith(marker))
            crumbs.append(crumb.category + ":" + crumb.message);
    }
    EXPECT_EQ(crumbs, QStringList({"Sound:" + marker + " info", "BreakScheduler:" + marker + " warn",
                                   "Stats:" + marker + " error"}));
}

TEST(LoggerTest, LinesFromManyThreadsAllArriveInEachThreadsOrder)
{
    LogBuffer buffer;
    constexpr int threads = 4;
    constexpr int perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&buffer, t] {
            for (int i = 0; i < perThread; ++i)
                buffer.append(QStringLiteral("%1:%2").arg(t).arg(i));
        });
    }
    for (auto &worker : workers)
        worker.join();

    const QStringList lines = buffer.entries();
    ASSERT_EQ(lines.size(), threads * perThread);
    std::vector<int> next(threads, 0);
    for (const QString &line : lines) {
        const int t = line.section(':', 0, 0).toInt();
        EXPECT_EQ(line.section(':', 1).toInt(), next[t]++) << line.toStdString();
    }
}

TEST(LogBufferTest, KeepsTheNewestThousandLines)
{
    LogBuffer buffer;
    for (int i = 1; i <= 1000; ++i)
        buffer.append(QString::number(i));
    EXPECT_EQ(buffer.entries().size(), 1000);
    EXPECT_EQ(buffer.entries().first(), "1");

    buffer.append("1001");
    const QStringList lines = buffer.entries();
    ASSERT_EQ(lines.size(), 1000);
    EXPECT_EQ(lines.first(), "2");
    EXPECT_EQ(lines.last(), "1001");
}

TEST(LogBufferTest, ClearTakesEffectAfterEarlierAppendsAndBeforeLaterOnes)
{
    LogBuffer buffer;
    for (int i = 0; i < 10; ++i)
        buffer.append(QString::number(i));
    buffer.clear();
    buffer.append("after");
    EXPECT_EQ(buffer.entries(), QStringList({"after"}));
}

TEST(BreadcrumbsTest, KeepsTheNewestHundredEntriesOldestFirst)
{
    Breadcrumbs crumbs;
    for (int i = 1; i <= 101; ++i)
        crumbs.add("Cat", QString::number(i));
    const auto entries = crumbs.crumbs();
    ASSERT_EQ(entries.size(), 100);
    EXPECT_EQ(entries.first().message, "2");
    EXPECT_EQ(entries.last().message, "101");
    EXPECT_EQ(entries.last().category, "Cat");
    EXPECT_TRUE(entries.last().timestamp.isValid());
}

// Qt's own messages reach the journal with everything else, under Qt's category.
TEST(LoggerTest, QtMessagesGoThroughTheLog)
{
    LogCapture log;
    const QtMessageHandler previous = routeQtMessagesToLog();
    qWarning("Qt warning %d", 1);
    qInfo("Qt info");
    QLoggingCategory xcb("qt.qpa.xcb");
    qCWarning(xcb) << "could not connect to display";
    qInstallMessageHandler(previous);

    const QList<LogRecord> records = log.records();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].level, LogLevel::Warn);
    EXPECT_EQ(records[0].category, "Qt");
    EXPECT_EQ(records[0].message, "Qt warning 1");
    EXPECT_EQ(records[1].level, LogLevel::Info);
    EXPECT_EQ(records[2].category, "qt.qpa.xcb");
    EXPECT_EQ(records[2].message, "could not connect to display");
}

// `lumenpause 2>&1 | grep …` after grep has ended: the write fails instead of ending the
// process (SIGPIPE is ignored, as the application does), and later lines are dropped.
TEST(LoggerTest, StandardErrorWithoutAReaderDropsLinesInsteadOfEndingTheProcess)
{
    struct sigaction ignore = {};
    struct sigaction saved = {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &saved), 0);
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    StderrLogSink sink(fds[1]);
    const LogRecord record{LogLevel::Info, "local.lumenpause.app", LogCategoryGroup::App,
                           "Launch", "terminate", "[…] [INFO] [Launch] terminate"};
    sink.write(record);
    char buffer[64];
    EXPECT_GT(::read(fds[0], buffer, sizeof buffer), 0);
    EXPECT_FALSE(sink.readerGone());

    ::close(fds[0]);
    sink.write(record);
    sink.write(record);
    EXPECT_TRUE(sink.readerGone());
    ::close(fds[1]);
    ::sigaction(SIGPIPE, &saved, nullptr);
}

// `lumenpause 2>fifo` with a reader that never reads, a socket nobody empties, a terminal
// nobody reads: the log never waits, loses only whole lines, and the first line that goes once
// the reader takes lines again says how many were lost. The descriptor shared with the parent
// stays blocking.
TEST(LoggerTest, AReaderThatTakesNothingCostsCountedWholeLinesAndNeverAWait)
{
    constexpr int lineCount = 2000;
    // Every seventh line is longer than a pipe takes in one atomic write.
    const auto numberedLine = [](int i) {
        return QStringLiteral("line %1 ").arg(i) + QString(i % 7 == 3 ? 9000 : 100, QLatin1Char('x'));
    };
    for (const Kind kind : {Kind::pipe, Kind::socket, Kind::terminal}) {
        SCOPED_TRACE(int(kind));
        int fds[2];
        ASSERT_TRUE(openReaderAndWriter(kind, fds));
        const int reader = fds[0];
        const int shared = fds[1];
        const int sharedFlags = ::fcntl(shared, F_GETFL);
        QByteArray received;
        {
            StderrLogSink sink(shared);
            // On a thread of its own, so that a sink that waits fails the test, not hangs it.
            auto writing = std::async(std::launch::async, [&] {
                for (int i = 0; i < lineCount; ++i)
                    sink.write(infoRecord(numberedLine(i)));
            });
            const bool finished = writing.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
            while (!finished && writing.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
                readAvailable(reader); // frees the stuck writer before the test fails
            ASSERT_TRUE(finished) << "the log waited for its reader";
            EXPECT_EQ(::fcntl(shared, F_GETFL), sharedFlags);

            received = readAvailable(reader);
            sink.write(infoRecord("after"));
            received += readAvailable(reader);
        }
        const QList<QByteArray> lines = received.split('\n');
        qsizetype written = 0;
        while (written < lines.size() && lines[written] == numberedLine(int(written)).toUtf8())
            ++written;
        ASSERT_GT(written, 0);
        ASSERT_LT(written, lineCount);
        ASSERT_EQ(lines.size(), written + 3) << received.right(300).constData();
        EXPECT_TRUE(lines[written].endsWith(
            "[WARN] [App] log_lines_lost | count=" + QByteArray::number(lineCount - written)
            + " reason=\"standard error was full\""))
            << lines[written].constData();
        EXPECT_EQ(lines[written + 1], "after");
        ::close(reader);
        ::close(shared);
    }
}
