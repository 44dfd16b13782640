// Start-up cost of the game against a bare Qt program that builds the same number
// of plain widgets, each a label with a word of text (a baseline that drew no text
// would skip loading the font system, which any window with text pays for): time from process start
// to the end of the main window's first paint, and peak memory. Each sample is a fresh process;
// both kinds alternate so that the machine's state weighs on them alike. Run: bench_startup [runs]

#include "app/Startup.h"
#include "board/Unit1.h"
#include "platform/Application.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Ends the process once the watched window has finished its first paint,
// reporting the process's peak memory in kB on the pipe.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(int pipe) : pipe_(pipe) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint that is starting now has been delivered.
            QTimer::singleShot(0, [this] { report(); });
        }
        return false;
    }

private:
    void report() {
        std::ifstream status("/proc/self/status");
        std::string line;
        long peak = 0;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0)
                peak = std::stol(line.substr(6));
        }
        const std::string text = std::to_string(peak) + "\n";
        if (write(pipe_, text.data(), text.size()) < 0)
            std::_Exit(2);
        std::_Exit(0);
    }

    int pipe_;
    bool seen_ = false;
};

// The program's six windows hold this many controls, as plain widgets.
const int controlsPerWindow[] = {62, 5, 30, 3, 3, 7};

int runGame(int pipe) {
    TApplication application;
    CreateForms();
    FirstPaintWatcher watcher(pipe);
    Form1->Widget()->installEventFilter(&watcher);
    Application->Run();
    return 1;
}

int runBare(int argc, char** argv, int pipe) {
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int count : controlsPerWindow) {
        auto window = std::make_unique<QWidget>();
        window->resize(1040, 766);
        for (int i = 0; i < count; ++i) {
            auto* child = new QLabel(QStringLiteral("Panel%1").arg(i), window.get());
            child->setGeometry(10 * i % 1000, 10 * i % 700, 100, 30);
        }
        windows.push_back(std::move(window));
    }
    FirstPaintWatcher watcher(pipe);
    windows.front()->installEventFilter(&watcher);
    windows.front()->show();
    return app.exec();
}

struct Sample {
    double milliseconds;
    long peakKb;
};

Sample spawn(const char* self, const char* kind) {
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execl(self, self, "--child", kind, fd.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(fds[1]);
    char buffer[64] = {};
    const auto got = read(fds[0], buffer, sizeof buffer - 1);
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the %s run failed\n", kind);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), std::atol(buffer)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", "/tmp", 0);
    if (argc == 4 && std::string(argv[1]) == "--child") {
        int childArgc = 1;
        const int pipe = std::atoi(argv[3]);
        return std::string(argv[2]) == "game" ? runGame(pipe) : runBare(childArgc, argv, pipe);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<double> gameTimes, bareTimes, gamePeaks, barePeaks;
    for (int i = 0; i < runs; ++i) {
        const Sample bare = spawn(argv[0], "bare");
        const Sample game = spawn(argv[0], "game");
        bareTimes.push_back(bare.milliseconds);
        barePeaks.push_back(bare.peakKb);
        gameTimes.push_back(game.milliseconds);
        gamePeaks.push_back(game.peakKb);
    }
    const double gameTime = median(gameTimes), bareTime = median(bareTimes);
    const double gamePeak = median(gamePeaks), barePeak = median(barePeaks);
    std::printf("runs: %d of each (medians)\n", runs);
    std::printf(
        "start to first paint: game %.1f ms, bare Qt %.1f ms, ratio %.2f (target <= 1.25)\n",
        gameTime, bareTime, gameTime / bareTime);
    std::printf(
        "peak memory:          game %.0f kB, bare Qt %.0f kB, ratio %.2f (target <= 1.25)\n",
        gamePeak, barePeak, gamePeak / barePeak);
    return 0;
}
