/*
 * Lays a report table out on pages and writes it as an A4 PDF. ReportLayout measures everything in
 * its constructor: column widths first, then row, caption, title and notes heights, and then it
 * splits the rows into pages. paint then draws the title, caption, rows, notes and a page number
 * that can name the page count. writeReportPdf paints through a QPdfWriter on a QSaveFile, so the
 * target file is replaced only when commit succeeds, and file failures become FileError with an
 * errno value.
 */
#include "ReportPdf.h"

#include "shared/FileError.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <QTextOption>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <vector>

namespace jurix {

namespace {

// %1 is the page and %2 the page count, both given by paint.
constexpr QStringView PageNumberText = u"Seite %1 von %2";

// Reports with more columns than this are printed across the page.
constexpr std::size_t PortraitColumns = 5;
// Dots per inch of the PDF device; the device widths and heights used for layout are in these
// units.
constexpr int PdfResolution = 300;
constexpr double MarginMillimetres = 15;
constexpr qreal TitlePoints = 14;
constexpr qreal TextPoints = 9;
constexpr int TitleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QString qText(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Where everything goes, worked out before the first line is drawn, so that every page can
// name the number of pages.
class ReportLayout {
public:
    // Order matters: fitColumns must set m_widths before rowHeight uses them, each height is
    // measured with the painter set to the font it will be drawn in, and paginate needs every
    // height.
    ReportLayout(const ReportTable& report, QPainter& painter, QPaintDevice& device)
        : m_report(report), m_text(textFont(), &device), m_bold(boldFont(), &device),
          m_title(titleFont(), &device) {
        // Cell padding is 30% of a text line; cells are inset by it on both sides and by half of
        // it at the top and bottom.
        m_padding = m_text.height() * 0.3;
        m_area = QRectF(0, 0, device.width(), device.height());
        // Two text lines are kept free at the foot of each page for the page number.
        m_footer = m_text.height() * 2;
        fitColumns();
        painter.setFont(textFont());
        for (const auto& row : report.rows) {
            m_rowHeights.push_back(rowHeight(painter, row));
        }
        painter.setFont(boldFont());
        m_captionHeight = rowHeight(painter, report.columns);
        // A long title (a meet's name, a session's date and name) goes on over lines.
        painter.setFont(titleFont());
        // Measured in a rect of full width and a height no title reaches, so only wrapping decides
        // the height; an empty title still takes one title line.
        m_titleHeight = std::max(
            m_title.height(),
            painter.boundingRect(QRectF(0, 0, m_area.width(), 1e6), TitleFlags, qText(report.title))
                .height());
        painter.setFont(textFont());
        for (const auto& note : report.notes) {
            m_notesHeight += noteHeight(painter, note);
        }
        // One gap above all the notes, not one per note.
        if (!report.notes.empty()) {
            m_notesHeight += notesGap();
        }
        paginate();
    }

    static QFont textFont() {
        QFont font;
        font.setPointSizeF(TextPoints);
        // Without ligatures: a name like "Pfingsten" must come out of the PDF as typed, for a
        // search in the viewer and for a copy into a spreadsheet.
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }
    static QFont boldFont() {
        QFont font = textFont();
        font.setBold(true);
        return font;
    }
    static QFont titleFont() {
        QFont font = boldFont();
        font.setPointSizeF(TitlePoints);
        return font;
    }

    void paint(QPainter& painter, QPagedPaintDevice& device) const {
        // Example: rows over three pages, with notes too tall for the third page, give four pages,
        // the last holding only the notes.
        const std::size_t pages = m_pageStarts.size() + (m_notesOnPageOfTheirOwn ? 1 : 0);
        for (std::size_t page = 0; page < pages; ++page) {
            if (page > 0) {
                device.newPage();
            }
            qreal y = 0;
            if (page == 0) {
                painter.setFont(titleFont());
                painter.drawText(QRectF(0, 0, m_area.width(), m_titleHeight), TitleFlags,
                                 qText(m_report.title));
                y += titleBlock();
            }
            // Each table page repeats the caption row with a line under it; a notes-only page
            // skips all of this.
            if (page < m_pageStarts.size()) {
                painter.setFont(boldFont());
                drawRow(painter, m_report.columns, y, m_captionHeight);
                y += m_captionHeight;
                painter.drawLine(QPointF(0, y), QPointF(m_tableWidth, y));
                painter.setFont(textFont());
                // A page's rows run up to the next page's start, and the last page's rows run to
                // the end.
                const std::size_t end =
                    page + 1 < m_pageStarts.size() ? m_pageStarts[page + 1] : m_report.rows.size();
                for (std::size_t row = m_pageStarts[page]; row < end; ++row) {
                    drawRow(painter, m_report.rows[row], y, m_rowHeights[row]);
                    y += m_rowHeights[row];
                }
            }
            if (page + 1 == pages) {
                drawNotes(painter, y);
            }
            // Drawn after the content, centred in the page's last text line.
            const QString number = PageNumberText.toString()
                                       .arg(static_cast<qlonglong>(page + 1))
                                       .arg(static_cast<qlonglong>(pages));
            painter.drawText(
                QRectF(0, m_area.height() - m_text.height(), m_area.width(), m_text.height()),
                Qt::AlignHCenter | Qt::AlignBottom, number);
        }
    }

private:
    // The title's height plus 0.8 of a title line as the gap before the table.
    qreal titleBlock() const { return m_titleHeight + m_title.height() * 0.8; }
    qreal notesGap() const { return m_text.height(); }

    // A note may take the page's whole width.
    qreal noteHeight(QPainter& painter, const std::u16string& note) const {
        return painter.boundingRect(QRectF(0, 0, m_area.width(), 1e6), qText(note), cellOption())
                   .height() +
               m_padding;
    }

    void drawNotes(QPainter& painter, qreal y) const {
        if (m_report.notes.empty()) {
            return;
        }
        painter.setFont(textFont());
        y += notesGap();
        for (const auto& note : m_report.notes) {
            const qreal height = noteHeight(painter, note);
            painter.drawText(QRectF(0, y, m_area.width(), height), qText(note), cellOption());
            y += height;
        }
    }

    // The widest cell in the text font, or the caption in bold, plus padding on both sides; rows
    // too short for the column are skipped.
    qreal naturalWidth(std::size_t column) const {
        qreal width = m_bold.horizontalAdvance(qText(m_report.columns[column]));
        for (const auto& row : m_report.rows) {
            if (column < row.size()) {
                width = std::max(width, m_text.horizontalAdvance(qText(row[column])));
            }
        }
        return width + 2 * m_padding;
    }

    // Every column as wide as its widest cell when the page allows; otherwise each gets an
    // equal share first, and what is left goes to those that want more, by how much more.
    void fitColumns() {
        const std::size_t count = m_report.columns.size();
        std::vector<qreal> natural(count);
        for (std::size_t column = 0; column < count; ++column) {
            natural[column] = naturalWidth(column);
        }
        const qreal available = m_area.width();
        m_widths = natural;
        // With no columns, or a total that fits, every column keeps its natural width and the
        // table may be narrower than the page.
        if (count == 0 || std::accumulate(natural.begin(), natural.end(), 0.0) <= available) {
            m_tableWidth = std::accumulate(m_widths.begin(), m_widths.end(), 0.0);
            return;
        }
        const qreal share = available / static_cast<qreal>(count);
        qreal left = available;
        qreal wanted = 0;
        for (std::size_t column = 0; column < count; ++column) {
            m_widths[column] = std::min(natural[column], share);
            left -= m_widths[column];
            wanted += natural[column] - m_widths[column];
        }
        // Example: a page of 100 with natural widths 10, 80 and 60: share 33.3 caps them to 10,
        // 33.3 and 33.3, leaving 23.3; wanted is 46.7 + 26.7 = 73.3, so the second gets 14.9 more
        // and the third 8.5, filling the page exactly.
        for (std::size_t column = 0; column < count && wanted > 0; ++column) {
            m_widths[column] += left * (natural[column] - m_widths[column]) / wanted;
        }
        m_tableWidth = available;
    }

    QRectF cellRect(std::size_t column, qreal y, qreal height) const {
        const qreal x = std::accumulate(
            m_widths.begin(), m_widths.begin() + static_cast<std::ptrdiff_t>(column), 0.0);
        return QRectF(x + m_padding, y + m_padding / 2, m_widths[column] - 2 * m_padding,
                      height - m_padding);
    }

    // Cells wrap between words, and inside a word only where it is wider than its column.
    static QTextOption cellOption() {
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    // The row's height in the painter's font.
    qreal rowHeight(QPainter& painter, const std::vector<std::u16string>& row) const {
        // Starts at one line, so an empty row still takes a line's height.
        qreal height = painter.fontMetrics().height();
        for (std::size_t column = 0; column < row.size() && column < m_widths.size(); ++column) {
            // At least one unit wide, so a column narrower than its padding still gives a width to
            // wrap in.
            const QRectF bounds = painter.boundingRect(
                QRectF(0, 0, std::max(1.0, m_widths[column] - 2 * m_padding), 1e6),
                qText(row[column]), cellOption());
            height = std::max(height, bounds.height());
        }
        return height + m_padding;
    }

    void drawRow(QPainter& painter, const std::vector<std::u16string>& row, qreal y,
                 qreal height) const {
        for (std::size_t column = 0; column < row.size() && column < m_widths.size(); ++column) {
            painter.drawText(cellRect(column, y, height), qText(row[column]), cellOption());
        }
    }

    void paginate() {
        const qreal bottom = m_area.height() - m_footer;
        // The first page's rows begin below the title block and caption; later pages' rows begin
        // below the caption only.
        qreal y = titleBlock() + m_captionHeight;
        m_pageStarts = {0};
        for (std::size_t row = 0; row < m_rowHeights.size(); ++row) {
            // A row taller than a page still gets a page of its own rather than none.
            if (y + m_rowHeights[row] > bottom && row > m_pageStarts.back()) {
                m_pageStarts.push_back(row);
                y = m_captionHeight;
            }
            y += m_rowHeights[row];
        }
        // The notes stay together, below the table's last row where they fit.
        m_notesOnPageOfTheirOwn = m_notesHeight > 0 && y + m_notesHeight > bottom;
    }

    const ReportTable& m_report;
    QFontMetricsF m_text;
    QFontMetricsF m_bold;
    QFontMetricsF m_title;
    qreal m_padding = 0;
    qreal m_footer = 0;
    QRectF m_area;
    std::vector<qreal> m_widths;
    qreal m_tableWidth = 0;
    std::vector<qreal> m_rowHeights;
    qreal m_captionHeight = 0;
    qreal m_titleHeight = 0;
    qreal m_notesHeight = 0;
    bool m_notesOnPageOfTheirOwn = false;
    // The first row of each page.
    std::vector<std::size_t> m_pageStarts;
};

// errno still tells why the file could not be opened or renamed, where the system set it.
[[noreturn]] void failFile(const QSaveFile& file, const std::string& path) {
    // errno is read before anything can change it; Qt's own error kinds take precedence where they
    // are known, and EIO is used when nothing set errno.
    int error = errno;
    if (file.error() == QFileDevice::PermissionsError) {
        error = EACCES;
    } else if (file.error() == QFileDevice::ResourceError) {
        error = ENOSPC;
    } else if (error == 0) {
        error = EIO;
    }
    throw FileError(error, path);
}

} // namespace

void paintReport(const ReportTable& report, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const ReportLayout layout(report, painter, device);
    layout.paint(painter, device);
    painter.end();
}

void writeReportPdf(const ReportTable& report, const std::string& path) {
    QSaveFile file(QString::fromStdString(path));
    // Cleared first, so failFile sees only what the open call itself set.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        failFile(file, path);
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setTitle(qText(report.title));
        writer.setCreator(QStringLiteral("Jurix-QR"));
        const auto orientation = report.columns.size() > PortraitColumns ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait;
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), orientation,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        paintReport(report, writer);
    }
    // Cleared again, so a value left over from painting does not explain a failed commit.
    errno = 0;
    if (!file.commit()) {
        failFile(file, path);
    }
}

} // namespace jurix
