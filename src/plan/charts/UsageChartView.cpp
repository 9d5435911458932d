// The usage window's charts, drawn with Qt Charts: a module of its own, loaded when the first
// usage window is made (see UsageChart.h).

#include "common/widgets/ReadableBlue.h"
#include "plan/UsageChart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QPointer>
#include <QStackedBarSeries>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

namespace linetally::plan {

namespace {

// The top of a value axis from 0 that shows `top` with some room above it, in four round
// steps (1, 2, 2.5 or 5 times a power of ten), so that its five labels are round numbers.
double AxisTop(double top) {
    // Zero has no logarithm, so an empty chart gets a fixed top with steps of 1.
    if (top <= 0)
        return 4;
    // The step that would just do, with 5 % of room. For a top of 1,500 it is 393.75, the power is
    // 100, and the first factor that covers it is 5: four steps of 500 make 2,000.
    const double rough = top * 1.05 / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // Never goes below 4, because the labels are written without decimals. A top of 1 would
        // otherwise give 2, with steps of one half.
        if (factor * power >= rough)
            return std::max(4.0, 4 * factor * power);
    }
    return 40 * power;
}

// Changes the axis only when its range changes: every change lays the chart out anew. Its
// labels have a decimal where its steps do (2.5, 7.5).
void FitAxis(QValueAxis* axis, double top) {
    const double wanted = AxisTop(top);
    if (axis->min() != 0 || axis->max() != wanted)
        axis->setRange(0, wanted);
    if (axis->tickCount() != 5)
        axis->setTickCount(5);
    const double step = wanted / 4;
    const QString format = step == std::floor(step) ? QStringLiteral("%.0f") : QStringLiteral("%.1f");
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
}

void SetVisible(QAbstractSeries* series, bool visible) {
    if (series->isVisible() != visible)
        series->setVisible(visible);
}

// Compares the whole list first, so a refresh with the same figures leaves the line untouched.
void ReplacePoints(QLineSeries* line, const QList<QPointF>& points) {
    if (line->points() != points)
        line->replace(points);
}

void SetValues(QBarSet* set, const QList<double>& values) {
    if (set->count() != values.size()) {
        set->remove(0, set->count());
        set->append(values);
        return;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (set->at(i) != values.at(i))
            set->replace(i, values.at(i));
    }
}

void SetPen(QLineSeries* line, const QPen& pen) {
    if (line->pen() != pen)
        line->setPen(pen);
}

QColor Mix(const QColor& from, const QColor& to, qreal share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// Of a colour made for light backgrounds and its counterpart for dark ones, the one that
// stands out more from the background.
QColor OnBackground(const QColor& forLight, const QColor& forDark, const QColor& background) {
    return ContrastRatio(forLight, background) >= ContrastRatio(forDark, background) ? forLight : forDark;
}

// A chart's colours, from its palette: the background of a view (Base) with the text on it;
// the grid faint and the axes' lines stronger; the bars, the current category's bar and the
// lines in colours that stand out from the background (3:1 on the usual light and dark
// themes), each in a shade for light backgrounds and one for dark ones.
struct ChartColours {
    QColor background;
    QColor text;
    QColor grid;
    QColor axis;
    QColor bars;
    QColor current;
    QColor band; // behind the current category
    QColor limit;
    QColor share;
    QColor warning;

    explicit ChartColours(const QPalette& palette)
        : background(palette.color(QPalette::Base)), text(palette.color(QPalette::Text)) {
        if (ContrastRatio(text, background) < ReadableContrast)
            text = OnBackground(Qt::black, Qt::white, background);
        grid = Mix(background, text, 0.14);
        axis = Mix(background, text, 0.5);
        bars = OnBackground(QColor(0x1f, 0x6f, 0xc5), QColor(0x6c, 0xb4, 0xff), background);
        current = OnBackground(QColor(0x0b, 0x7a, 0x61), QColor(0x4f, 0xd1, 0xb0), background);
        band = Mix(background, current, 0.12);
        limit = OnBackground(QColor(0xb4, 0x23, 0x18), QColor(0xff, 0x8a, 0x80), background);
        share = OnBackground(QColor(0x85, 0x57, 0x00), QColor(0xf6, 0xc4, 0x53), background);
        warning = OnBackground(QColor(0xc2, 0x41, 0x0c), QColor(0xff, 0xa0, 0x5a), background);
    }
};

// The labels under a chart's bars, one category to a bar: as many as stand level and whole side
// by side in the plot area's width (every one, else every second, third, ... from the first), each
// centred under its own bar. Qt's own category axis gives each label the width of one category
// and cuts it short where it does not fit; here the chart's axis holds the shown labels alone, at
// their bars, and they are chosen anew whenever the plot area changes (the window's size, the
// font, the vertical axis's labels).
class CategoryLabels : public QObject {
    Q_OBJECT
public:
    CategoryLabels(QChart* chart, QCategoryAxis* axis) : QObject(chart), m_chart(chart), m_axis(axis) {
        setObjectName(QStringLiteral("categoryLabels"));
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setTruncateLabels(false); // the labels shown are chosen to fit
        axis->setGridLineVisible(false);
        connect(chart, &QChart::plotAreaChanged, this, &CategoryLabels::Place);
    }

    // The categories, left to right.
    void Show(const QStringList& texts) {
        if (texts == m_texts)
            return;
        m_texts = texts;
        const qreal left = -0.5;
        const qreal right = double(texts.size()) - 0.5;
        if (m_axis->min() != left || m_axis->max() != right) {
            m_axis->setStartValue(left);
            m_axis->setRange(left, right);
        }
        Place();
    }

    void Place() {
        const qsizetype count = m_texts.size();
        const qreal width = m_chart->plotArea().width();
        QList<std::pair<QString, qreal>> wanted;
        if (count > 0 && width > 0) {
            const QFontMetricsF metrics(m_axis->labelsFont());
            qreal widest = 0;
            for (const QString& text : m_texts)
                widest = std::max(widest, metrics.horizontalAdvance(text));
            // Each label with room of a line's height beside it.
            const qreal room = widest + metrics.height();
            qsizetype step = 1;
            while (step < count && double(step) * width / double(count) < room)
                ++step;
            for (qsizetype i = 0; i < count; i += step)
                wanted.append({m_texts.at(i), double(i)});
        }
        if (wanted == m_shown)
            return;
        for (const QString& label : m_axis->categoriesLabels())
            m_axis->remove(label);
        for (const auto& [label, at] : wanted)
            m_axis->append(label, at);
        m_shown = wanted;
    }

private:
    QChart* m_chart;
    QCategoryAxis* m_axis;
    QStringList m_texts;
    QList<std::pair<QString, qreal>> m_shown;
};

// Where the chart's own marks lie, above or below the series.
constexpr qreal BandZ = 1.5; // above the plot area's background, below the grid
constexpr qreal MarkZ = 20;  // above every series
// Between the level's label and its line, and the label's text and its background's edges.
constexpr qreal LabelGap = 2;

// A usage chart: the bars of one quantity (the current category's in a set of its own, so
// that it has a colour and a legend entry of its own), a level line and the projection.
class UsageChartView : public QChartView {
    Q_OBJECT
public:
    UsageChartView(QWidget* parent, const QString& name, const UsageChartTexts& texts);
    ~UsageChartView() override;

    void Fill(const UsageChartFigures& figures);

    qsizetype barCount() const { return m_figures.values.size(); }
    QString barText(qsizetype bar) const { return m_figures.tips.value(bar); }
    // The bar the keyboard is on; -1 for none.
    qsizetype keyboardBar() const { return m_keyboardBar; }
    // A bar's column, from the plot area's top to its bottom, in the view's coordinates.
    QRect barColumn(qsizetype bar) const;
    // The bar whose column holds the point of the view; -1 for none.
    qsizetype barAt(const QPoint& point) const;
    // The accessibility bus's child of a bar, made at its first use and kept while the bar is.
    QAccessibleInterface* barInterface(qsizetype bar) const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ApplyStyle();
    void StyleLines();
    void PlaceMarks();
    QPointF LevelLabelPlace(const QRectF& plot, const QSizeF& size) const;
    QPointF InChart(double category, double value) const;
    QRectF BarRect(qsizetype bar) const;
    void MoveTo(qsizetype bar, bool tip = true);
    void ShowTip(const QString& text, const QPoint& global);
    void Hovered(bool on, int bar);
    // What the line at a point of the chart stands for; empty where there is none.
    QString LineAt(const QPointF& point) const;
    void AnnounceBars(const UsageChartFigures& old);

    QChart* m_chart;
    QStackedBarSeries* m_bars;
    QBarSet* m_values;
    QBarSet* m_current;
    QLineSeries* m_level;
    QLineSeries* m_projection;
    QCategoryAxis* m_categoryAxis;
    CategoryLabels* m_categories;
    QValueAxis* m_valueAxis;
    QGraphicsRectItem* m_band;
    QGraphicsRectItem* m_levelBox; // the level's label on its background
    QGraphicsSimpleTextItem* m_levelLabel;
    QGraphicsRectItem* m_keyboardMark;
    ChartColours m_colours;
    UsageChartFigures m_figures;
    qsizetype m_keyboardBar = -1;
    QPoint m_pointer; // where the mouse was last, on the screen
    bool m_onLine = false;
    mutable QList<QAccessible::Id> m_barIds;
};

// A bar on the accessibility bus: a child of its chart named by the bar's text.
class BarAccessible : public QAccessibleInterface {
public:
    BarAccessible(UsageChartView* view, qsizetype bar) : m_view(view), m_bar(bar) {}

    bool isValid() const override { return m_view && m_bar < m_view->barCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? m_view->barText(m_bar) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect column = m_view->barColumn(m_bar);
        return {m_view->mapToGlobal(column.topLeft()), column.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.invisible = !isValid() || !m_view->isVisible();
        state.focused = isValid() && m_view->hasFocus() && m_view->keyboardBar() == m_bar;
        return state;
    }
    qsizetype bar() const { return m_bar; }

private:
    QPointer<UsageChartView> m_view;
    qsizetype m_bar;
};

// The chart on the accessibility bus: a chart whose children are its bars.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(UsageChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    int childCount() const override { return int(view()->barCount()); }
    QAccessibleInterface* child(int index) const override { return view()->barInterface(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* bar = dynamic_cast<const BarAccessible*>(child);
        return bar && bar->parent() == this ? int(bar->bar()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return view()->barInterface(view()->barAt(view()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return view()->hasFocus() ? view()->barInterface(view()->keyboardBar()) : nullptr;
    }

private:
    UsageChartView* view() const { return static_cast<UsageChartView*>(widget()); }
};

QAccessibleInterface* ChartAccessibleFactory(const QString& className, QObject* object) {
    if (object && object->isWidgetType() && className == QLatin1String(UsageChartView::staticMetaObject.className()))
        return new ChartAccessible(static_cast<UsageChartView*>(object));
    return nullptr;
}

UsageChartView::UsageChartView(QWidget* parent, const QString& name, const UsageChartTexts& texts)
    : QChartView(new QChart, parent), m_chart(chart()), m_colours(palette()) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ChartAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setAccessibleName(texts.title);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_chart->setTitle(texts.title);
    m_chart->legend()->setVisible(true);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->setBackgroundRoundness(0);

    m_values = new QBarSet(QString());
    m_current = new QBarSet(QString());
    m_bars = new QStackedBarSeries;
    m_bars->setBarWidth(0.7);
    m_bars->append(m_values);
    m_bars->append(m_current);
    m_level = new QLineSeries;
    m_projection = new QLineSeries;
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{m_bars, m_level, m_projection})
        m_chart->addSeries(series);
    m_categoryAxis = new QCategoryAxis;
    m_categoryAxis->setTitleText(texts.categoryTitle);
    m_valueAxis = new QValueAxis;
    m_chart->addAxis(m_categoryAxis, Qt::AlignBottom);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_categories = new CategoryLabels(m_chart, m_categoryAxis);
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{m_bars, m_level, m_projection}) {
        series->attachAxis(m_categoryAxis);
        series->attachAxis(m_valueAxis);
    }
    SetVisible(m_level, false);
    SetVisible(m_projection, false);
    FitAxis(m_valueAxis, 0);

    m_band = new QGraphicsRectItem(m_chart);
    m_band->setZValue(BandZ);
    m_band->setPen(Qt::NoPen);
    m_band->hide();
    m_levelBox = new QGraphicsRectItem(m_chart);
    m_levelBox->setZValue(MarkZ);
    m_levelBox->setPen(Qt::NoPen);
    m_levelBox->hide();
    m_levelLabel = new QGraphicsSimpleTextItem(m_levelBox);
    m_levelLabel->setPos(LabelGap, 0);
    m_keyboardMark = new QGraphicsRectItem(m_chart);
    m_keyboardMark->setZValue(MarkZ);
    m_keyboardMark->setBrush(Qt::NoBrush);
    m_keyboardMark->hide();

    connect(m_values, &QBarSet::hovered, this, &UsageChartView::Hovered);
    connect(m_current, &QBarSet::hovered, this, &UsageChartView::Hovered);
    connect(m_chart, &QChart::plotAreaChanged, this, &UsageChartView::PlaceMarks);
    ApplyStyle();
}

UsageChartView::~UsageChartView() {
    for (const QAccessible::Id id : std::as_const(m_barIds)) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QPointF UsageChartView::InChart(double category, double value) const {
    return m_chart->mapToPosition(QPointF(category, value), m_bars);
}

QRectF UsageChartView::BarRect(qsizetype bar) const {
    const double half = m_bars->barWidth() / 2;
    return QRectF(InChart(double(bar) - half, m_figures.values.value(bar)), InChart(double(bar) + half, 0))
        .normalized();
}

QRect UsageChartView::barColumn(qsizetype bar) const {
    if (bar < 0 || bar >= barCount())
        return {};
    const QRectF plot = m_chart->plotArea();
    const QPointF left = InChart(double(bar) - 0.5, 0);
    const QPointF right = InChart(double(bar) + 0.5, 0);
    const QRectF inChart(QPointF(left.x(), plot.top()), QPointF(right.x(), plot.bottom()));
    return mapFromScene(m_chart->mapToScene(inChart)).boundingRect();
}

qsizetype UsageChartView::barAt(const QPoint& point) const {
    for (qsizetype bar = 0; bar < barCount(); ++bar) {
        if (barColumn(bar).contains(point))
            return bar;
    }
    return -1;
}

QAccessibleInterface* UsageChartView::barInterface(qsizetype bar) const {
    if (bar < 0 || bar >= barCount())
        return nullptr;
    if (m_barIds.size() <= bar)
        m_barIds.resize(bar + 1, 0);
    if (!m_barIds.at(bar))
        m_barIds[bar] =
            QAccessible::registerAccessibleInterface(new BarAccessible(const_cast<UsageChartView*>(this), bar));
    return QAccessible::accessibleInterface(m_barIds.at(bar));
}

void UsageChartView::ApplyStyle() {
    m_colours = ChartColours(palette());
    setBackgroundBrush(m_colours.background);
    m_chart->setBackgroundBrush(m_colours.background);
    m_chart->setBackgroundPen(Qt::NoPen);
    m_chart->setTitleBrush(m_colours.text);
    QFont bold = font();
    bold.setBold(true);
    m_chart->setTitleFont(bold);
    m_chart->legend()->setFont(font());
    m_chart->legend()->setLabelColor(m_colours.text);
    for (QAbstractAxis* axis : m_chart->axes()) {
        axis->setLabelsFont(font());
        axis->setLabelsColor(m_colours.text);
        axis->setTitleFont(bold);
        axis->setTitleBrush(m_colours.text);
        axis->setLinePenColor(m_colours.axis);
        axis->setGridLineColor(m_colours.grid);
    }
    m_values->setColor(m_colours.bars);
    m_values->setPen(Qt::NoPen);
    m_current->setColor(m_colours.current);
    m_current->setPen(Qt::NoPen);
    m_band->setBrush(m_colours.band);
    m_levelBox->setBrush(m_colours.background);
    m_levelLabel->setFont(font());
    m_levelLabel->setBrush(m_colours.text);
    m_keyboardMark->setPen(QPen(m_colours.text, 1, Qt::DotLine));
    StyleLines();
    m_categories->Place();
    PlaceMarks();
}

// The level line solid for the limit, dash-dotted for a daily share of it; the projection
// dashed, in the bars' colour or, past the limit, the warning colour.
void UsageChartView::StyleLines() {
    SetPen(m_level, m_figures.levelIsShare ? QPen(m_colours.share, 2, Qt::DashDotLine) : QPen(m_colours.limit, 2));
    SetPen(m_projection, QPen(m_figures.projectionPasses ? m_colours.warning : m_colours.bars, 2, Qt::DashLine));
}

void UsageChartView::Fill(const UsageChartFigures& figures) {
    if (figures == m_figures)
        return;
    const UsageChartFigures old = std::exchange(m_figures, figures);
    if (m_chart->title() != figures.title) {
        m_chart->setTitle(figures.title);
        setAccessibleName(figures.title);
    }
    if (m_valueAxis->titleText() != figures.valueTitle)
        m_valueAxis->setTitleText(figures.valueTitle);
    if (m_values->label() != figures.seriesName)
        m_values->setLabel(figures.seriesName);
    if (m_current->label() != figures.currentName)
        m_current->setLabel(figures.currentName);
    if (m_level->name() != figures.levelName)
        m_level->setName(figures.levelName);
    if (m_projection->name() != figures.projectionName)
        m_projection->setName(figures.projectionName);
    m_categories->Show(figures.categories);

    QList<double> others;
    QList<double> current;
    double top = figures.level;
    for (qsizetype i = 0; i < figures.values.size(); ++i) {
        const double value = figures.recorded.value(i) ? figures.values.at(i) : 0;
        others.append(i == figures.current ? 0 : value);
        current.append(i == figures.current ? value : 0);
        top = std::max(top, value);
    }
    SetValues(m_values, others);
    SetValues(m_current, current);

    const double right = double(figures.categories.size()) - 0.5;
    ReplacePoints(m_level,
                  figures.level > 0 ? QList<QPointF>{{-0.5, figures.level}, {right, figures.level}} : QList<QPointF>());
    SetVisible(m_level, figures.level > 0);
    ReplacePoints(m_projection, figures.projection);
    SetVisible(m_projection, !figures.projection.isEmpty());
    StyleLines();
    FitAxis(m_valueAxis, top);

    if (m_keyboardBar >= barCount())
        m_keyboardBar = barCount() - 1;
    // The chart's title, axes and legend show their new texts once they are laid out: at once,
    // so that the chart is whole when it is next drawn or saved.
    for (QGraphicsLayout* layout : {m_chart->layout(), m_chart->legend()->layout()}) {
        if (!layout->isActivated())
            layout->activate();
    }
    PlaceMarks();
    AnnounceBars(old);
}

// Tells the accessibility bus of the bars that went and of the texts that changed.
void UsageChartView::AnnounceBars(const UsageChartFigures& old) {
    while (m_barIds.size() > barCount()) {
        const QAccessible::Id id = m_barIds.takeLast();
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
    if (!QAccessible::isActive())
        return;
    if (old.values.size() != barCount()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    for (qsizetype bar = 0; bar < m_barIds.size(); ++bar) {
        if (m_barIds.at(bar) && old.tips.value(bar) != m_figures.tips.value(bar)) {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            renamed.setChild(int(bar));
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

// Where the level's label of that size goes, inside the plot area: beside the line, at its right
// end above it, else at its left end, else below it at either end, else further along it, the
// first of these places that is clear of the bars and the projection, else of the bars. Where
// none is, it is moved inside the plot area (left of its right edge, below its top, above its
// bottom) wherever it covers the least of the bars; its background keeps it readable.
QPointF UsageChartView::LevelLabelPlace(const QRectF& plot, const QSizeF& size) const {
    const qreal line = InChart(0, m_figures.level).y();
    const qreal above = line - LabelGap - size.height();
    const qreal below = line + LabelGap + 1;
    const qreal atRight = plot.right() - size.width() - LabelGap;
    const qreal atLeft = plot.left() + LabelGap;
    QList<QPointF> spots{{atRight, above}, {atLeft, above}, {atRight, below}, {atLeft, below}};
    // Further along the line, a category at a time from its right end.
    const qreal step = plot.width() / double(std::max<qsizetype>(m_figures.categories.size(), 1));
    for (const qreal y : {above, below}) {
        for (qreal x = atRight - step; x > atLeft; x -= step)
            spots.append({x, y});
    }

    QList<QRectF> bars;
    for (qsizetype bar = 0; bar < barCount(); ++bar) {
        if (m_figures.recorded.value(bar) && m_figures.values.at(bar) > 0)
            bars.append(BarRect(bar));
    }
    QList<QRectF> all = bars;
    if (!m_figures.projection.isEmpty()) {
        QRectF projection;
        for (const QPointF& point : m_figures.projection)
            projection |= QRectF(InChart(point.x(), point.y()), QSizeF(0.1, 0.1));
        all.append(projection.adjusted(-LabelGap, -LabelGap, LabelGap, LabelGap));
    }
    const auto covered = [&size](const QPointF& spot, const QList<QRectF>& taken) {
        const QRectF place(spot, size);
        qreal area = 0;
        for (const QRectF& rect : taken) {
            const QRectF both = rect.intersected(place);
            area += both.width() * both.height();
        }
        return area;
    };
    for (const QList<QRectF>* taken : {&all, &bars}) {
        for (const QPointF& spot : std::as_const(spots)) {
            if (plot.contains(QRectF(spot, size)) && covered(spot, *taken) == 0)
                return spot;
        }
    }
    std::optional<QPointF> best;
    qreal least = 0;
    for (const QPointF& spot : std::as_const(spots)) {
        const QPointF inside(std::clamp(spot.x(), plot.left(), std::max(plot.left(), plot.right() - size.width())),
                             std::clamp(spot.y(), plot.top(), std::max(plot.top(), plot.bottom() - size.height())));
        const qreal area = covered(inside, bars);
        if (!best || area < least) {
            best = inside;
            least = area;
        }
    }
    return *best;
}

// The band behind the current category, the level's label (LevelLabelPlace) and the mark of the
// bar the keyboard is on.
void UsageChartView::PlaceMarks() {
    const QRectF plot = m_chart->plotArea();
    const qsizetype current = m_figures.current;
    if (current >= 0 && current < m_figures.categories.size() && plot.isValid()) {
        const QPointF left = InChart(double(current) - 0.5, 0);
        const QPointF right = InChart(double(current) + 0.5, 0);
        m_band->setRect(QRectF(QPointF(left.x(), plot.top()), QPointF(right.x(), plot.bottom())).intersected(plot));
        m_band->show();
    } else {
        m_band->hide();
    }

    if (m_figures.level > 0 && !m_figures.levelLabel.isEmpty() && plot.isValid()) {
        if (m_levelLabel->text() != m_figures.levelLabel)
            m_levelLabel->setText(m_figures.levelLabel);
        const QSizeF size = m_levelLabel->boundingRect().size() + QSizeF(2 * LabelGap, 0);
        m_levelBox->setRect(QRectF(QPointF(0, 0), size));
        m_levelBox->setPos(LevelLabelPlace(plot, size));
        m_levelBox->show();
    } else {
        m_levelBox->hide();
    }

    const QRect column = barColumn(m_keyboardBar);
    if (hasFocus() && !column.isEmpty()) {
        const QRectF inChart = m_chart->mapFromScene(mapToScene(column)).boundingRect();
        m_keyboardMark->setRect(inChart.adjusted(1, 1, -1, -1));
        m_keyboardMark->show();
    } else {
        m_keyboardMark->hide();
    }
}

void UsageChartView::ShowTip(const QString& text, const QPoint& global) {
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global, text, this);
}

void UsageChartView::Hovered(bool on, int bar) {
    if (on)
        ShowTip(barText(bar), m_pointer);
    else
        QToolTip::hideText();
}

// The keyboard on a bar: marked, focused on the accessibility bus and, with tip, its text in a
// tooltip at its top.
void UsageChartView::MoveTo(qsizetype bar, bool tip) {
    if (bar < 0 || bar >= barCount())
        return;
    m_keyboardBar = bar;
    PlaceMarks();
    const QPointF top = InChart(double(bar), m_figures.recorded.value(bar) ? m_figures.values.value(bar) : 0);
    if (tip)
        ShowTip(barText(bar), mapToGlobal(mapFromScene(m_chart->mapToScene(top))));
    if (QAccessible::isActive()) {
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(int(bar));
        QAccessible::updateAccessibility(&focused);
    }
}

// The context menu asked for with the keyboard opens at the bar the keyboard is on.
bool UsageChartView::event(QEvent* event) {
    const QRect column = barColumn(m_keyboardBar);
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard && hasFocus() &&
        !column.isEmpty()) {
        QContextMenuEvent atBar(QContextMenuEvent::Keyboard, column.center(), mapToGlobal(column.center()),
                                static_cast<QContextMenuEvent*>(event)->modifiers());
        return QChartView::event(&atBar);
    }
    return QChartView::event(event);
}

void UsageChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        ApplyStyle();
}

void UsageChartView::keyPressEvent(QKeyEvent* event) {
    const qsizetype last = barCount() - 1;
    qsizetype to = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        to = std::max<qsizetype>(m_keyboardBar - 1, 0);
        break;
    case Qt::Key_Right:
        to = std::min(m_keyboardBar + 1, last);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    MoveTo(to);
    event->accept();
}

void UsageChartView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    if (m_keyboardBar < 0 || m_keyboardBar >= barCount())
        m_keyboardBar = m_figures.current >= 0 && m_figures.current < barCount() ? m_figures.current : barCount() - 1;
    // After the chart's own focus is told, so that the bar's comes last. The tooltip comes with
    // the keyboard's focus, not with a click or the window's coming back to the front.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                            event->reason() == Qt::ShortcutFocusReason;
    QTimer::singleShot(0, this, [this, byKeyboard] {
        if (hasFocus())
            MoveTo(m_keyboardBar, byKeyboard);
    });
}

void UsageChartView::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    PlaceMarks();
    QToolTip::hideText();
}

// The bars tell of their hovering themselves; the lines are looked for here, a few pixels
// either side of them.
void UsageChartView::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->globalPosition().toPoint();
    QChartView::mouseMoveEvent(event);
    const QString line = LineAt(m_chart->mapFromScene(mapToScene(event->position().toPoint())));
    if (!line.isEmpty())
        ShowTip(line, m_pointer);
    else if (m_onLine)
        QToolTip::hideText();
    m_onLine = !line.isEmpty();
}

QString UsageChartView::LineAt(const QPointF& point) const {
    constexpr qreal Near = 4;
    if (!m_chart->plotArea().contains(point))
        return {};
    const auto near = [&point](const QPointF& from, const QPointF& to) {
        const QPointF along = to - from;
        const qreal length = QPointF::dotProduct(along, along);
        const qreal share =
            length > 0 ? std::clamp(QPointF::dotProduct(point - from, along) / length, qreal(0), qreal(1)) : 0;
        const QPointF off = point - (from + share * along);
        return std::hypot(off.x(), off.y()) <= Near;
    };
    const QList<QPointF>& projection = m_figures.projection;
    for (qsizetype i = 1; i < projection.size(); ++i) {
        if (near(InChart(projection.at(i - 1).x(), projection.at(i - 1).y()),
                 InChart(projection.at(i).x(), projection.at(i).y())))
            return m_figures.projectionTip;
    }
    if (m_figures.level > 0 && std::abs(point.y() - InChart(0, m_figures.level).y()) <= Near)
        return m_figures.levelLabel;
    return {};
}

} // namespace

} // namespace linetally::plan

using namespace linetally::plan;

extern "C" Q_DECL_EXPORT QWidget* linetally_make_usage_chart_2(QWidget* parent, const QString& objectName,
                                                               const UsageChartTexts& texts) {
    return new UsageChartView(parent, objectName, texts);
}

extern "C" Q_DECL_EXPORT void linetally_fill_usage_chart_2(QWidget* chart, const UsageChartFigures& figures) {
    if (auto* view = qobject_cast<UsageChartView*>(chart))
        view->Fill(figures);
}

#include "UsageChartView.moc"
