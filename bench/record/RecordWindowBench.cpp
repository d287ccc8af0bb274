// The record window's "all time" page on a record of 100,000 made-up deals
// over three years, as a player meets it:
//   build/release/bench/record/bench_record_window [FOLDER]
// The record goes into a new folder under FOLDER (default /var/tmp, on disk
// where /tmp may be in memory) and is removed at the end. Qt draws on the
// offscreen platform, on a screen of 1920x1080 at 1x and 3840x2160 at 2x so
// that the window has the same size at both, unless QT_QPA_PLATFORM says
// otherwise (for instance QT_QPA_PLATFORM=xcb on a desktop, to count the
// window manager too).
//
// Two figures, each beside its target:
// - the window opened on the "all time" page until painted: each run is a
//   new process that builds and shows the game's main window with a keeper on
//   the record's file, as the game starts (not timed). The interval then
//   covers the record menu's click (the window made and shown), the switch to
//   the "all time" page before anything is painted (opening the file and
//   loading the SQLite driver, reading every deal, working out the best times,
//   the curve, the days and the daily results, filling the page's widgets)
//   and the events until the first paint of the window, learning curve
//   included, is done. The file was just written, so it is read from the
//   page cache: the first look after a cold boot also waits for the disk.
//   Median and worst of the runs, and the processor time of the interval
//   (all the process's threads), which a busy machine stretches less;
//   target 150 ms.
// - the learning curve alone: the chart as the page shows it, at its shown
//   size, rendered into a pixmap at device pixel ratio 1 and 2 (a process of
//   each, with QT_SCALE_FACTOR), many times; median and 99th percentile;
//   target 16 ms, one frame.
// Every run's QUORVEL_DATE is the record's last day, so that the streaks end
// where the deals do, whatever the machine's date.
// A missed target is printed, not failed: machines differ. The exit code is
// not zero only when something did not work (the store, a run's process, the
// page not filled or not painted).
#include "KeptRecordView.h"
#include "Language.h"
#include "LearningCurve.h"
#include "MadeUpRecord.h"
#include "RecordKeeper.h"
#include "U_Quorvel.h"
#include "U_help.h"
#include "U_record.h"
#include "WindowLook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quorvel;
using namespace quorvel::bench;
using Clock = std::chrono::steady_clock;

constexpr int WindowRuns = 7;
constexpr int CurveRuns = 500;
constexpr double WindowTarget = 150; // ms
constexpr double CurveTarget = 16;   // ms

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the whole process, every thread's.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median, the 99th percentile and the worst of some times.
struct Spread {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Spread SpreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        const auto rank = static_cast<std::size_t>(share * static_cast<double>(times.size()));
        return times[std::min(rank, times.size() - 1)];
    };
    return {at(0.5), at(0.99), times.back()};
}

// Counts the paint events of a widget.
class PaintCount : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The game's main window with a keeper on the record's file, shown and
// painted as at start; the record window is not made yet.
class Game {
  public:
    Game(const QString& record, const QString& choices) {
        InstallTranslations(*qApp, DesktopLanguage());
        window_.SetRulesWindow(&rules_);
        auto keeper = std::make_unique<RecordKeeper>(window_.PlayedRound(), record.toStdString(),
                                                     choices.toStdString());
        keeper->onFault = [this](StoreFault) { fault_ = true; };
        window_.SetKeeper(std::move(keeper));
        window_.adjustSize();
        CentreOnScreen(window_);
        window_.show();
        QElapsedTimer waited;
        waited.start();
        while (!(window_.windowHandle() && window_.windowHandle()->isExposed()) &&
               waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QCoreApplication::processEvents();
    }

    // Clicks the record menu's entry and turns to the "all time" page before
    // anything is painted; the window, or none when it was not made.
    TFrm_Record* OpenAllTime() {
        window_.N_RecordClick(nullptr);
        TFrm_Record* record = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<TFrm_Record*>(widget)) {
                record = found;
            }
        }
        auto* tabs = record ? record->findChild<QTabWidget*>(QStringLiteral("Tabs")) : nullptr;
        if (!tabs) {
            return nullptr;
        }
        tabs->setCurrentIndex(1);
        return record;
    }

    bool Fault() const { return fault_; }

  private:
    TFrm_Help rules_; // outlives the main window that points to it
    TFrm_Point window_;
    bool fault_ = false;
};

// Processes events until the chart has been painted at least once more than
// before; false after 5 s.
bool PaintedOnce(const PaintCount& count, int before) {
    QElapsedTimer waited;
    waited.start();
    do {
        QCoreApplication::processEvents();
    } while (count.paints == before && waited.elapsed() < 5000);
    return count.paints > before;
}

// The all-time page shows the made-up record and its curve; says what is
// wrong on standard error.
LearningCurveChart* ShownCurve(const Game& game, TFrm_Record* record) {
    if (!record) {
        std::fputs("the record window or its pages were not found\n", stderr);
        return nullptr;
    }
    auto* page = record->findChild<KeptRecordView*>(QStringLiteral("AllTime"));
    auto* chart = page ? page->findChild<LearningCurveChart*>() : nullptr;
    if (game.Fault() || !page || page->Empty() || !chart || chart->Curve().points.empty()) {
        std::fputs("the all-time page does not show the record\n", stderr);
        return nullptr;
    }
    return chart;
}

// One run in a process of its own: prints the milliseconds to the page
// filled and to the first paint done, and the processor milliseconds of the
// whole interval.
int WindowRun(const QString& record, const QString& choices) {
    Game game(record, choices);
    const double processorStart = ProcessorMilliseconds();
    const auto start = Clock::now();
    TFrm_Record* window = game.OpenAllTime();
    const double filled = MillisecondsSince(start);
    LearningCurveChart* chart = ShownCurve(game, window);
    if (!chart) {
        return 1;
    }
    PaintCount count;
    chart->installEventFilter(&count);
    window->repaint();
    if (!PaintedOnce(count, 0)) {
        std::fputs("the learning curve was not painted\n", stderr);
        return 1;
    }
    const double painted = MillisecondsSince(start);
    const double processor = ProcessorMilliseconds() - processorStart;
    std::printf("%.3f %.3f %.3f\n", filled, painted, processor);
    return 0;
}

// The chart as shown, rendered again and again at this process's device
// pixel ratio: prints the ratio, the chart's size, the points shown and all,
// the median, 99th percentile and worst milliseconds, and the median and 99th
// percentile of the processor milliseconds.
int CurveRun(const QString& record, const QString& choices) {
    Game game(record, choices);
    TFrm_Record* window = game.OpenAllTime();
    LearningCurveChart* chart = ShownCurve(game, window);
    if (!chart) {
        return 1;
    }
    PaintCount count;
    chart->installEventFilter(&count);
    if (!PaintedOnce(count, 0)) {
        std::fputs("the learning curve was not shown\n", stderr);
        return 1;
    }
    const qreal ratio = chart->devicePixelRatioF();
    QPixmap pixmap(chart->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    std::vector<double> times;
    std::vector<double> processor;
    for (int run = 0; run < CurveRuns; ++run) {
        const int before = count.paints;
        const double processorStart = ProcessorMilliseconds();
        const auto start = Clock::now();
        chart->render(&pixmap);
        times.push_back(MillisecondsSince(start));
        processor.push_back(ProcessorMilliseconds() - processorStart);
        if (count.paints != before + 1) {
            std::fputs("the learning curve was not painted into the pixmap\n", stderr);
            return 1;
        }
    }
    const Spread spread = SpreadOf(times);
    const Spread used = SpreadOf(processor);
    std::printf("%g %d %d %zu %zu %.3f %.3f %.3f %.3f %.3f\n", ratio, chart->width(),
                chart->height(), chart->Layout(ratio).shown, chart->Curve().points.size(),
                spread.median, spread.p99, spread.worst, used.median, used.p99);
    return 0;
}

// Writes the offscreen platform's screen, of 1920x1080 device-independent
// pixels at the scale; its file's name, or an empty string.
QString WriteScreen(const QString& dir, int scale) {
    const QString path = dir + QStringLiteral("/screen-%1.json").arg(scale);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return {};
    }
    file.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, )"
                              R"("width": %1, "height": %2}]})")
                   .arg(1920 * scale)
                   .arg(1080 * scale)
                   .toUtf8());
    return path;
}

// Runs this program again with the arguments, at the scale on the screen of
// that file; its one line of figures, or an empty string after saying why on
// standard error, with what the run said there.
QString Child(const QStringList& arguments, int scale, const QString& screen,
              const QString& today) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + screen);
    }
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    // The record's last day is today: the streaks end where the deals do.
    environment.insert(QStringLiteral("QUORVEL_DATE"), today);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fputs(child.readAllStandardError().constData(), stderr);
        std::fprintf(stderr, "the run %s at %dx did not work\n", qPrintable(arguments.first()),
                     scale);
        return {};
    }
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

// How a figure stands against its target.
const char* Against(double figure, double target) {
    return figure < target ? "under" : "OVER";
}

int Bench(const std::string& under) {
    std::string folder = under + "/quorvel-bench-record-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const QString dir = QString::fromStdString(folder);
    const QString record = dir + QStringLiteral("/record.sqlite");
    const QString choices = dir + QStringLiteral("/quorvel.conf");
    const int code = [&] {
        {
            Store store(record.toStdString());
            SplitMix64 random(MadeUpSeed);
            const auto start = Clock::now();
            if (!FillMadeUp(store, random)) {
                return 1;
            }
            std::printf("filled %d deals in %.1f s\n", MadeUpDeals,
                        MillisecondsSince(start) / 1000);
        }
        const QString today =
            QString::fromStdString(DateText(MachineLocalDate()(MadeUpStart + MadeUpSpan - 1)));
        const QString screens[] = {WriteScreen(dir, 1), WriteScreen(dir, 2)};
        if (screens[0].isEmpty() || screens[1].isEmpty()) {
            return 1;
        }

        std::vector<double> filled;
        std::vector<double> painted;
        std::vector<double> processor;
        for (int run = 0; run < WindowRuns; ++run) {
            const QString line =
                Child({QStringLiteral("--window"), record, choices}, 1, screens[0], today);
            double pageMs = 0;
            double paintMs = 0;
            double processorMs = 0;
            if (std::sscanf(qPrintable(line), "%lf %lf %lf", &pageMs, &paintMs, &processorMs) !=
                3) {
                return 1;
            }
            filled.push_back(pageMs);
            painted.push_back(paintMs);
            processor.push_back(processorMs);
        }
        const Spread page = SpreadOf(filled);
        const Spread shown = SpreadOf(painted);
        const Spread used = SpreadOf(processor);
        std::printf("record window opened on \"all time\", %d new processes:\n"
                    "  page read and filled   median %7.1f ms   worst %7.1f ms\n"
                    "  shown and painted      median %7.1f ms   worst %7.1f ms   "
                    "(target %.0f ms: median %s, worst %s)\n"
                    "  processor time         median %7.1f ms   worst %7.1f ms\n",
                    WindowRuns, page.median, page.worst, shown.median, shown.worst, WindowTarget,
                    Against(shown.median, WindowTarget), Against(shown.worst, WindowTarget),
                    used.median, used.worst);

        for (const int scale : {1, 2}) {
            const QString line = Child({QStringLiteral("--curve"), record, choices}, scale,
                                       screens[scale - 1], today);
            double ratio = 0;
            int width = 0;
            int height = 0;
            std::size_t shownPoints = 0;
            std::size_t points = 0;
            Spread spread;
            Spread used;
            if (std::sscanf(qPrintable(line), "%lf %d %d %zu %zu %lf %lf %lf %lf %lf", &ratio,
                            &width, &height, &shownPoints, &points, &spread.median, &spread.p99,
                            &spread.worst, &used.median, &used.p99) != 10) {
                return 1;
            }
            if (ratio != scale) {
                std::fprintf(stderr, "the curve was painted at %gx, not %dx\n", ratio, scale);
                return 1;
            }
            std::printf("learning curve at %gx, %dx%d, %zu of %zu points, %d paints:\n"
                        "  painted                median %7.2f ms   99%% %7.2f ms   "
                        "worst %7.2f ms   (target %.0f ms: 99%% %s)\n"
                        "  processor time         median %7.2f ms   99%% %7.2f ms\n",
                        ratio, width, height, shownPoints, points, CurveRuns, spread.median,
                        spread.p99, spread.worst, CurveTarget, Against(spread.p99, CurveTarget),
                        used.median, used.p99);
        }
        return 0;
    }();
    QDir(dir).removeRecursively();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "--window" || mode == "--curve") && argc == 4) {
        QApplication app(argc, argv);
        const QString record = QString::fromLocal8Bit(argv[2]);
        const QString choices = QString::fromLocal8Bit(argv[3]);
        return mode == "--window" ? WindowRun(record, choices) : CurveRun(record, choices);
    }
    if (argc > 2 || mode.rfind("--", 0) == 0) {
        std::fputs("usage: bench_record_window [FOLDER]\n", stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);
    return Bench(argc > 1 ? mode : std::string("/var/tmp"));
}
