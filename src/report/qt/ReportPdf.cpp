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

constexpr QStringView PageNumberText = u"Seite %1 von %2";

// Reports with a table of more columns than this are printed across the page.
constexpr std::size_t PortraitColumns = 5;
constexpr int PdfResolution = 300;
constexpr double MarginMillimetres = 15;
constexpr qreal TitlePoints = 14;
constexpr qreal HeadingPoints = 11;
constexpr qreal TextPoints = 9;
constexpr int TitleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Far below any page: the height a text may take while it is measured.
constexpr qreal Unbounded = 1e6;

QString qText(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

QFont textFont() {
    QFont font;
    font.setPointSizeF(TextPoints);
    // Without ligatures: a name like "Pfingsten" must come out of the PDF as typed, for a
    // search in the viewer and for a copy into a spreadsheet.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont boldFont(qreal points = TextPoints) {
    QFont font = textFont();
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

// Cells wrap between words, and inside a word only where it is wider than its column.
QTextOption cellOption(Qt::Alignment alignment = Qt::AlignLeft) {
    QTextOption option(alignment | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// One table's columns and the height of each of its lines, for the device's resolution.
struct TableLayout {
    std::vector<qreal> widths;
    qreal width = 0;
    qreal headingHeight = 0;
    qreal captionHeight = 0;
    std::vector<qreal> rowHeights;
};

// Something drawn on a page, at its height from the top of the printable area.
struct Placed {
    enum class Kind { Title, Heading, Captions, Row, Notes };
    Kind kind = Kind::Row;
    std::size_t table = 0;
    std::size_t row = 0;
    qreal y = 0;
};
using Page = std::vector<Placed>;

// Where everything goes, worked out before the first line is drawn, so that every page can
// name the number of pages.
class ReportLayout {
public:
    ReportLayout(const Report& report, QPainter& painter, QPaintDevice& device)
        : m_report(report), m_text(textFont(), &device), m_bold(boldFont(), &device),
          m_title(boldFont(TitlePoints), &device) {
        m_padding = m_text.height() * 0.3;
        m_area = QRectF(0, 0, device.width(), device.height());
        m_bottom = m_area.height() - m_text.height() * 2;
        for (const ReportTable& table : report.tables) {
            m_tables.push_back(measureTable(painter, table));
        }
        // A long title (a meet's name, a session's date and name) goes on over lines.
        painter.setFont(boldFont(TitlePoints));
        m_titleHeight = std::max(m_title.height(), wrappedHeight(painter, m_area.width(),
                                                                 qText(report.title), TitleFlags));
        painter.setFont(textFont());
        for (const auto& note : report.notes) {
            m_notesHeight += noteHeight(painter, note);
        }
        paginate();
    }

    void paint(QPainter& painter, QPagedPaintDevice& device) const {
        for (std::size_t page = 0; page < m_pages.size(); ++page) {
            if (page > 0) {
                device.newPage();
            }
            for (const Placed& placed : m_pages[page]) {
                draw(painter, placed);
            }
            painter.setFont(textFont());
            const QString number = PageNumberText.toString()
                                       .arg(static_cast<qlonglong>(page + 1))
                                       .arg(static_cast<qlonglong>(m_pages.size()));
            painter.drawText(
                QRectF(0, m_area.height() - m_text.height(), m_area.width(), m_text.height()),
                Qt::AlignHCenter | Qt::AlignBottom, number);
        }
    }

private:
    static qreal wrappedHeight(QPainter& painter, qreal width, const QString& text, int flags) {
        return painter.boundingRect(QRectF(0, 0, width, Unbounded), flags, text).height();
    }

    qreal titleBlock() const { return m_titleHeight + m_title.height() * 0.8; }
    qreal headingBlock(const TableLayout& table) const {
        return table.headingHeight > 0 ? table.headingHeight + m_padding : 0;
    }
    // The room between two tables, and between the last one and the notes.
    qreal gap() const { return m_text.height(); }

    // A note may take the page's whole width.
    qreal noteHeight(QPainter& painter, const std::u16string& note) const {
        return painter
                   .boundingRect(QRectF(0, 0, m_area.width(), Unbounded), qText(note), cellOption())
                   .height() +
               m_padding;
    }

    TableLayout measureTable(QPainter& painter, const ReportTable& table) const {
        TableLayout layout;
        layout.widths = fitColumns(table);
        layout.width = std::accumulate(layout.widths.begin(), layout.widths.end(), 0.0);
        if (!table.title.empty()) {
            painter.setFont(boldFont(HeadingPoints));
            layout.headingHeight =
                wrappedHeight(painter, m_area.width(), qText(table.title), TitleFlags);
        }
        painter.setFont(boldFont());
        layout.captionHeight = rowHeight(painter, layout, table.columns);
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            painter.setFont(table.isSumRow(row) ? boldFont() : textFont());
            layout.rowHeights.push_back(rowHeight(painter, layout, table.rows[row]));
        }
        return layout;
    }

    qreal naturalWidth(const ReportTable& table, std::size_t column) const {
        qreal width = m_bold.horizontalAdvance(qText(table.columns[column]));
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            if (column < table.rows[row].size()) {
                const QFontMetricsF& metrics = table.isSumRow(row) ? m_bold : m_text;
                // A cell of several lines is as wide as its widest.
                for (const QString& line : qText(table.rows[row][column]).split(u'\n')) {
                    width = std::max(width, metrics.horizontalAdvance(line));
                }
            }
        }
        return width + 2 * m_padding;
    }

    // Every column as wide as its widest cell when the page allows; otherwise each gets an
    // equal share first, and what is left goes to those that want more, by how much more.
    std::vector<qreal> fitColumns(const ReportTable& table) const {
        const std::size_t count = table.columns.size();
        std::vector<qreal> natural(count);
        for (std::size_t column = 0; column < count; ++column) {
            natural[column] = naturalWidth(table, column);
        }
        const qreal available = m_area.width();
        if (count == 0 || std::accumulate(natural.begin(), natural.end(), 0.0) <= available) {
            return natural;
        }
        std::vector<qreal> widths(count);
        const qreal share = available / static_cast<qreal>(count);
        qreal left = available;
        qreal wanted = 0;
        for (std::size_t column = 0; column < count; ++column) {
            widths[column] = std::min(natural[column], share);
            left -= widths[column];
            wanted += natural[column] - widths[column];
        }
        for (std::size_t column = 0; column < count && wanted > 0; ++column) {
            widths[column] += left * (natural[column] - widths[column]) / wanted;
        }
        return widths;
    }

    QRectF cellRect(const TableLayout& table, std::size_t column, qreal y, qreal height) const {
        const qreal x = std::accumulate(
            table.widths.begin(), table.widths.begin() + static_cast<std::ptrdiff_t>(column), 0.0);
        return QRectF(x + m_padding, y + m_padding / 2, table.widths[column] - 2 * m_padding,
                      height - m_padding);
    }

    // The row's height in the painter's font.
    qreal rowHeight(QPainter& painter, const TableLayout& table,
                    const std::vector<std::u16string>& row) const {
        qreal height = painter.fontMetrics().height();
        for (std::size_t column = 0; column < row.size() && column < table.widths.size();
             ++column) {
            const QRectF bounds = painter.boundingRect(
                QRectF(0, 0, std::max(1.0, table.widths[column] - 2 * m_padding), Unbounded),
                qText(row[column]), cellOption());
            height = std::max(height, bounds.height());
        }
        return height + m_padding;
    }

    void drawRow(QPainter& painter, const TableLayout& layout, const ReportTable& table,
                 const std::vector<std::u16string>& row, qreal y, qreal height) const {
        for (std::size_t column = 0; column < row.size() && column < layout.widths.size();
             ++column) {
            const Qt::Alignment alignment =
                table.isNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(cellRect(layout, column, y, height), qText(row[column]),
                             cellOption(alignment));
        }
    }

    void draw(QPainter& painter, const Placed& placed) const {
        switch (placed.kind) {
        case Placed::Kind::Title:
            painter.setFont(boldFont(TitlePoints));
            painter.drawText(QRectF(0, placed.y, m_area.width(), m_titleHeight), TitleFlags,
                             qText(m_report.title));
            return;
        case Placed::Kind::Heading: {
            const TableLayout& table = m_tables[placed.table];
            painter.setFont(boldFont(HeadingPoints));
            painter.drawText(QRectF(0, placed.y, m_area.width(), table.headingHeight), TitleFlags,
                             qText(m_report.tables[placed.table].title));
            return;
        }
        case Placed::Kind::Captions: {
            const TableLayout& table = m_tables[placed.table];
            painter.setFont(boldFont());
            drawRow(painter, table, m_report.tables[placed.table],
                    m_report.tables[placed.table].columns, placed.y, table.captionHeight);
            const qreal below = placed.y + table.captionHeight;
            painter.drawLine(QPointF(0, below), QPointF(table.width, below));
            return;
        }
        case Placed::Kind::Row: {
            const TableLayout& layout = m_tables[placed.table];
            const ReportTable& table = m_report.tables[placed.table];
            // A sum stands apart from the rows it sums: bold, under a rule.
            const bool sum = table.isSumRow(placed.row);
            painter.setFont(sum ? boldFont() : textFont());
            if (sum) {
                painter.drawLine(QPointF(0, placed.y), QPointF(layout.width, placed.y));
            }
            drawRow(painter, layout, table, table.rows[placed.row], placed.y,
                    layout.rowHeights[placed.row]);
            return;
        }
        case Placed::Kind::Notes:
            drawNotes(painter, placed.y);
            return;
        }
    }

    void drawNotes(QPainter& painter, qreal y) const {
        painter.setFont(textFont());
        for (const auto& note : m_report.notes) {
            const qreal height = noteHeight(painter, note);
            painter.drawText(QRectF(0, y, m_area.width(), height), qText(note), cellOption());
            y += height;
        }
    }

    void newPage() {
        m_pages.emplace_back();
        m_y = 0;
    }

    void place(Placed::Kind kind, std::size_t table, std::size_t row, qreal height) {
        m_pages.back().push_back(Placed{kind, table, row, m_y});
        m_y += height;
    }

    void paginateTable(std::size_t index) {
        const TableLayout& table = m_tables[index];
        // A heading and the captions stay with the table's first row.
        const qreal start = headingBlock(table) + table.captionHeight +
                            (table.rowHeights.empty() ? 0 : table.rowHeights.front());
        if (m_y + start > m_bottom && !m_pages.back().empty()) {
            newPage();
        }
        if (table.headingHeight > 0) {
            place(Placed::Kind::Heading, index, 0, headingBlock(table));
        }
        place(Placed::Kind::Captions, index, 0, table.captionHeight);
        bool rowOnPage = false;
        for (std::size_t row = 0; row < table.rowHeights.size(); ++row) {
            // A row taller than a page still gets a page of its own rather than none.
            if (m_y + table.rowHeights[row] > m_bottom && rowOnPage) {
                newPage();
                place(Placed::Kind::Captions, index, 0, table.captionHeight);
            }
            place(Placed::Kind::Row, index, row, table.rowHeights[row]);
            rowOnPage = true;
        }
    }

    void paginate() {
        newPage();
        place(Placed::Kind::Title, 0, 0, titleBlock());
        for (std::size_t table = 0; table < m_tables.size(); ++table) {
            if (table > 0) {
                m_y += gap();
            }
            paginateTable(table);
        }
        if (m_notesHeight <= 0) {
            return;
        }
        // The notes stay together, below the last table where they fit.
        m_y += gap();
        if (m_y + m_notesHeight > m_bottom) {
            newPage();
        }
        place(Placed::Kind::Notes, 0, 0, m_notesHeight);
    }

    const Report& m_report;
    QFontMetricsF m_text;
    QFontMetricsF m_bold;
    QFontMetricsF m_title;
    qreal m_padding = 0;
    QRectF m_area;
    // Where the page number begins.
    qreal m_bottom = 0;
    qreal m_titleHeight = 0;
    qreal m_notesHeight = 0;
    std::vector<TableLayout> m_tables;
    std::vector<Page> m_pages;
    // Where the next thing goes on the last page.
    qreal m_y = 0;
};

// errno still tells why the file could not be opened or renamed, where the system set it.
[[noreturn]] void failFile(const QSaveFile& file, const std::string& path) {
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

bool wide(const Report& report) {
    return std::any_of(report.tables.begin(), report.tables.end(), [](const ReportTable& table) {
        return table.columns.size() > PortraitColumns;
    });
}

} // namespace

void paintReport(const Report& report, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const ReportLayout layout(report, painter, device);
    layout.paint(painter, device);
    painter.end();
}

void writeReportPdf(const Report& report, const std::string& path) {
    QSaveFile file(QString::fromStdString(path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        failFile(file, path);
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setTitle(qText(report.title));
        writer.setCreator(QStringLiteral("Jurix-QR"));
        const auto orientation = wide(report) ? QPageLayout::Landscape : QPageLayout::Portrait;
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), orientation,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        paintReport(report, writer);
    }
    errno = 0;
    if (!file.commit()) {
        failFile(file, path);
    }
}

void saveReport(const Report& report, const std::string& path, TextFiles& files) {
    saveReport(report, path, files, writeReportPdf);
}

} // namespace jurix
