// Checks printed label sheets with real readers: pdftoppm renders every page without
// anti-aliasing, zbarimg decodes each label's code on its own, and pdftotext -bbox tells where
// the texts stand. What each label should carry comes from `jurix-qr-cli payload`.
//
// label_sheet_check --pdf FILE --payloads FILE [--sheet avery|herma] [--start N]
//                   [--club-break] [--dpi N] [--origin-mm X,Y] [--no-text]
//
// --origin-mm is where the printer's drawing surface begins on the paper (0,0 for the built-in
// PDF printer); --no-text leaves out the text positions, for PDF files whose fonts were turned
// into pictures on the way. --dpi (the density the labels were printed with) is accepted and
// ignored, so the options of `labels` can be passed as they are. The exit code is 0 when every
// check passed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr double RenderDpi = 300;
constexpr double EdgeTolerancePixels = 2;
constexpr double TextToleranceMm = 0.5;

struct Sheet {
    int columns;
    int rows;
    double columnStep;
    double rowStep;
    double top;
    double left;
};

const Sheet Avery{2, 6, 97.0, 42.3, 21.6, 8.0};
const Sheet Herma{2, 7, 101.6, 38.1, 14.0, 4.0};

struct Judge {
    QByteArray payload;
    QString surname;
    QString firstName;
    QString club;
};

struct Place {
    int page;
    double x; // label origin on the drawing surface, mm
    double y;
};

struct Word {
    QString text;
    double xMin; // points
    double yMin;
};

int failures = 0;

void fail(const QString& message) {
    std::fprintf(stdout, "FAIL %s\n", qPrintable(message));
    ++failures;
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        fail(program + " did not finish");
        return {};
    }
    if (process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

std::vector<Judge> readPayloads(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + path);
        return {};
    }
    std::vector<Judge> judges;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.isEmpty()) {
            continue;
        }
        const QStringList fields = QString::fromUtf8(line).split(u';');
        if (fields.size() < 5) {
            fail("unexpected payload " + QString::fromUtf8(line));
            continue;
        }
        judges.push_back({line, fields[2], fields[3], fields[4]});
    }
    return judges;
}

// Where each label goes, worked out the plain way: sheets fill label by label, and with club
// breaks every change of the club starts a new sheet.
std::vector<Place> plan(const std::vector<Judge>& judges, const Sheet& sheet, int start,
                        bool clubBreak) {
    std::vector<Place> places;
    const int perSheet = sheet.columns * sheet.rows;
    int page = 1;
    int slot = start - 1;
    for (std::size_t i = 0; i < judges.size(); ++i) {
        const bool clubChanged = clubBreak && i > 0 && judges[i].club != judges[i - 1].club &&
                                 judges[i - 1].club != QStringLiteral("#");
        if (clubChanged || slot == perSheet) {
            ++page;
            slot = 0;
        }
        const int column = slot % sheet.columns;
        const int row = slot / sheet.columns;
        places.push_back(
            {page, sheet.left + column * sheet.columnStep, sheet.top + row * sheet.rowStep});
        ++slot;
    }
    return places;
}

int pageCount(const QString& pdf) {
    const QByteArray info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

std::map<int, std::vector<Word>> readWords(const QString& pdf, const QString& out) {
    std::map<int, std::vector<Word>> words;
    run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, out});
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("pdftotext -bbox gave nothing");
        return words;
    }
    QXmlStreamReader xml(&file);
    int page = 0;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) {
            continue;
        }
        if (xml.name() == QStringLiteral("page")) {
            ++page;
        } else if (xml.name() == QStringLiteral("word")) {
            const auto attributes = xml.attributes();
            const double xMin = attributes.value(QStringLiteral("xMin")).toDouble();
            const double yMin = attributes.value(QStringLiteral("yMin")).toDouble();
            words[page].push_back({xml.readElementText(), xMin, yMin});
        }
    }
    return words;
}

double mmToPoints(double mm) {
    return mm / 25.4 * 72;
}
int mmToPixels(double mm) {
    return static_cast<int>(std::lround(mm / 25.4 * RenderDpi));
}

void checkWord(const std::vector<Word>& words, const QString& text, double xMm, double yMm,
               const QString& what) {
    const QString first = text.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (first.isEmpty()) {
        return;
    }
    const double tolerance = mmToPoints(TextToleranceMm);
    for (const Word& word : words) {
        if (word.text == first && std::abs(word.xMin - mmToPoints(xMm)) <= tolerance &&
            std::abs(word.yMin - mmToPoints(yMm)) <= tolerance) {
            return;
        }
    }
    fail(QStringLiteral("%1 \"%2\" not found at (%3 mm, %4 mm)")
             .arg(what, first)
             .arg(xMm, 0, 'f', 2)
             .arg(yMm, 0, 'f', 2));
}

// The dark pixels' bounding box inside a search area given in millimetres, on a grey page.
QRect darkBounds(const QImage& page, double leftMm, double topMm, double rightMm, double bottomMm) {
    QRect bounds;
    const int top = std::max(0, mmToPixels(topMm));
    const int bottom = std::min(page.height(), mmToPixels(bottomMm));
    const int left = std::max(0, mmToPixels(leftMm));
    const int right = std::min(page.width(), mmToPixels(rightMm));
    for (int y = top; y < bottom; ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = left; x < right; ++x) {
            if (line[x] < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Checks the edges of a label's code and leaves the code, cut out, in codeFile.
void checkCode(const QImage& page, double codeX, double codeY, const QString& label,
               const QString& codeFile) {
    // The code's square is 22 mm; its dark edges are those of the symbol, whose finder
    // patterns fill three corners. The search area stops above the version line.
    const QRect bounds = darkBounds(page, codeX - 3, codeY - 3, codeX + 25, codeY + 22.2);
    const double left = codeX / 25.4 * RenderDpi;
    const double top = codeY / 25.4 * RenderDpi;
    const double side = 22 / 25.4 * RenderDpi;
    const double edges[4][2] = {{static_cast<double>(bounds.left()), left},
                                {static_cast<double>(bounds.top()), top},
                                {static_cast<double>(bounds.left() + bounds.width()), left + side},
                                {static_cast<double>(bounds.top() + bounds.height()), top + side}};
    for (const auto& edge : edges) {
        if (bounds.isEmpty() || std::abs(edge[0] - edge[1]) > EdgeTolerancePixels) {
            fail(QStringLiteral("%1: code edges (%2, %3, %4 x %5 px) not at (%6, %7, %8 px)")
                     .arg(label)
                     .arg(bounds.left())
                     .arg(bounds.top())
                     .arg(bounds.width())
                     .arg(bounds.height())
                     .arg(left, 0, 'f', 1)
                     .arg(top, 0, 'f', 1)
                     .arg(side, 0, 'f', 1));
            break;
        }
    }

    // The code alone, on white with a quiet zone, for the reader.
    const QRect area(mmToPixels(codeX) - 2, mmToPixels(codeY) - 2, mmToPixels(22) + 4,
                     mmToPixels(22) + 4);
    const int margin = mmToPixels(5);
    QImage crop(area.width() + 2 * margin, area.height() + 2 * margin, QImage::Format_Grayscale8);
    crop.fill(Qt::white);
    {
        QPainter painter(&crop);
        painter.drawImage(QPoint(margin, margin), page.copy(area));
    }
    crop.save(codeFile);
}

QByteArray expectedCode(const Judge& judge) {
    return QByteArray("\xEF\xBB\xBF") + judge.payload;
}

QByteArray readCodes(const QStringList& files) {
    return run(QStringLiteral("zbarimg"),
               QStringList{QStringLiteral("--quiet"), QStringLiteral("--raw"),
                           QStringLiteral("-Sbinary")} +
                   files);
}

// One reader run for all codes: what it reads, one code after the other, must be the payloads
// in label order. Only when it is not are the codes read one by one to name the wrong ones.
void checkCodes(const std::vector<Judge>& judges, const QStringList& files) {
    QByteArray expected;
    for (const Judge& judge : judges) {
        expected += expectedCode(judge);
    }
    if (readCodes(files) == expected) {
        return;
    }
    for (std::size_t i = 0; i < judges.size(); ++i) {
        const QByteArray read = readCodes({files[static_cast<qsizetype>(i)]});
        if (read != expectedCode(judges[i])) {
            fail(QStringLiteral("row %1: zbarimg read \"%2\", expected \"%3\"")
                     .arg(i + 1)
                     .arg(QString::fromUtf8(read.toHex()),
                          QString::fromUtf8(expectedCode(judges[i]).toHex())));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QString pdf;
    QString payloads;
    Sheet sheet = Avery;
    int start = 1;
    bool clubBreak = false;
    double originX = 0;
    double originY = 0;
    bool checkTexts = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (arg == QStringLiteral("--pdf")) {
            pdf = value;
            ++i;
        } else if (arg == QStringLiteral("--payloads")) {
            payloads = value;
            ++i;
        } else if (arg == QStringLiteral("--sheet")) {
            sheet = value == QStringLiteral("herma") ? Herma : Avery;
            ++i;
        } else if (arg == QStringLiteral("--start")) {
            start = value.toInt();
            ++i;
        } else if (arg == QStringLiteral("--club-break")) {
            clubBreak = true;
        } else if (arg == QStringLiteral("--no-text")) {
            checkTexts = false;
        } else if (arg == QStringLiteral("--dpi")) {
            ++i;
        } else if (arg == QStringLiteral("--origin-mm")) {
            originX = value.section(u',', 0, 0).toDouble();
            originY = value.section(u',', 1, 1).toDouble();
            ++i;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }

    QTemporaryDir work;
    const std::vector<Judge> judges = readPayloads(payloads);
    if (judges.empty()) {
        fail("no payloads");
        return 1;
    }
    const std::vector<Place> places = plan(judges, sheet, start, clubBreak);
    const int expectedPages = places.back().page;
    const int pages = pageCount(pdf);
    if (pages != expectedPages) {
        fail(QStringLiteral("%1 pages, expected %2").arg(pages).arg(expectedPages));
    }

    const auto words = checkTexts ? readWords(pdf, work.filePath(QStringLiteral("words.html")))
                                  : std::map<int, std::vector<Word>>();
    const QString prefix = work.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(RenderDpi), QStringLiteral("-aa"),
         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
         QStringLiteral("-gray"), pdf, prefix});
    // Grey pages without compression, which would cost more than the rendering. pdftoppm
    // numbers the files with as many digits as the last page needs.
    QStringList pageFiles =
        QDir(work.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    QImage page;
    int loadedPage = 0;
    QStringList codeFiles;
    for (std::size_t i = 0; i < judges.size(); ++i) {
        const Judge& judge = judges[i];
        const Place& place = places[i];
        const double x = originX + place.x;
        const double y = originY + place.y;
        const QString label = QStringLiteral("row %1 (page %2)").arg(i + 1).arg(place.page);
        if (place.page != loadedPage) {
            loadedPage = place.page;
            page = place.page <= pageFiles.size() ? QImage(work.filePath(pageFiles[place.page - 1]))
                                                        .convertToFormat(QImage::Format_Grayscale8)
                                                  : QImage();
        }
        if (page.isNull()) {
            fail(label + QStringLiteral(": page not rendered"));
            continue;
        }
        codeFiles << work.filePath(
            QStringLiteral("code-%1.png").arg(i + 1, 4, 10, QLatin1Char('0')));
        checkCode(page, x + 5, y + 5, label, codeFiles.back());
        if (!checkTexts) {
            continue;
        }
        const auto found = words.find(place.page);
        const std::vector<Word> none;
        const std::vector<Word>& onPage = found != words.end() ? found->second : none;
        checkWord(onPage, judge.surname, x + 35, y + 5, label + QStringLiteral(" surname"));
        checkWord(onPage, judge.firstName, x + 35, y + 15, label + QStringLiteral(" first name"));
        checkWord(onPage, judge.club, x + 5, y + 30, label + QStringLiteral(" club"));
        checkWord(onPage, QStringLiteral("Jurix-QR"), x + 5, y + 27,
                  label + QStringLiteral(" version line"));
    }
    if (codeFiles.size() == static_cast<qsizetype>(judges.size())) {
        checkCodes(judges, codeFiles);
    }
    std::fprintf(stdout, "%zu labels on %d pages checked, %d failures\n", judges.size(), pages,
                 failures);
    return failures == 0 ? 0 : 1;
}
