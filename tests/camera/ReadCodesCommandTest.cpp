// jurix-qr-cli lesen on pictures, a video and files that are neither.
#include "LabelPictures.h"
#include "MjpegAvi.h"
#include "TempFolder.h"

#include "shared/Utf8.h"

#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace jurix {
namespace {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

CliRun lesen(const QStringList& files) {
    QProcess cli;
    cli.start(QStringLiteral(JURIX_CLI), QStringList{QStringLiteral("lesen")} + files);
    cli.waitForFinished(60000);
    return {cli.exitCode(), cli.readAllStandardOutput().toStdString(),
            cli.readAllStandardError().toStdString()};
}

// The text as a regular expression that matches it alone.
std::string literal(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

std::string payloadOf(const TableRow& judge) {
    return toUtf8(test::labelText(judge).substr(1));
}

TEST(ReadCodesCommand, PicturesVideosAndFilesThatAreNeither) {
    const test::TempFolder folder;
    const std::vector<TableRow> judges = test::sampleJudges();

    // Two labels on one photo, one of them turned.
    QImage photo = test::emptyScene(QSize(900, 500));
    {
        QPainter painter(&photo);
        painter.drawImage(QPoint(40, 60), test::labelCode(judges[0], 4));
        painter.drawImage(QPoint(480, 40), test::rotated(test::labelCode(judges[1], 4), 20));
    }
    const std::string png = folder.file("zwei Etiketten.png");
    ASSERT_TRUE(photo.save(QString::fromStdString(png)));
    const std::string jpeg = folder.file("leer.jpg");
    ASSERT_TRUE(test::emptyScene(QSize(320, 240)).save(QString::fromStdString(jpeg)));

    // The third judge's label held up for a second and a half, from 0.5 s on.
    std::vector<QImage> frames(5, test::emptyScene(QSize(640, 480)));
    for (int i = 0; i < 15; ++i) {
        frames.push_back(
            test::cameraScene(test::labelCode(judges[2], 3), QSize(640, 480), QPoint(100, 60)));
    }
    const std::string video = folder.file("eingang.avi");
    test::writeBytes(video, test::mjpegAvi(frames, 10).toStdString());

    const std::string list = folder.file("liste.csv");
    test::writeBytes(list, "Familienname;Vorname\r\nMuster;Erika\r\n");
    const std::string missing = folder.file("fehlt.png");

    const CliRun run = lesen({QString::fromStdString(png), QString::fromStdString(list),
                              QString::fromStdString(jpeg), QString::fromStdString(missing),
                              QString::fromStdString(video)});

    EXPECT_EQ(run.exitCode, 2);
    // The two codes of the photo in either order, then the video's one, with its time.
    const std::string first = png + ";;" + payloadOf(judges[0]) + "\n";
    const std::string second = png + ";;" + payloadOf(judges[1]) + "\n";
    const std::string pictures = run.out.substr(0, first.size() + second.size());
    EXPECT_TRUE(pictures == first + second || pictures == second + first) << run.out;
    const std::string rest = run.out.substr(std::min(run.out.size(), pictures.size()));
    const std::regex videoLine(literal(video) + ";0\\.[5-9]\\d;" + literal(payloadOf(judges[2])) +
                               "\n");
    EXPECT_TRUE(std::regex_match(rest, videoLine)) << rest;

    // Each file that could not be read is named on a line of its own; the others were read.
    EXPECT_NE(run.err.find(list + ": weder ein Bild noch ein Video"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(missing + ": Datei nicht gefunden\n"), std::string::npos) << run.err;
    const std::string folderName = folder.path().string();
    std::istringstream errors(run.err);
    int named = 0;
    for (std::string line; std::getline(errors, line);) {
        named += line.starts_with(folderName);
    }
    EXPECT_EQ(named, 2) << run.err;
}

TEST(ReadCodesCommand, WithoutAFileItSaysHowItIsCalled) {
    const CliRun run = lesen({});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("Es fehlt die Datei")) << run.err;
}

} // namespace
} // namespace jurix
