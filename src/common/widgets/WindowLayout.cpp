/*
 * Places a window's controls from designs in twips and afterwards enlarges those whose captions
 * need more room. place() records each control with its design and sets its geometry at once;
 * fitCaptions() measures the recorded controls, hands designs and needs to PlaceGrowth and writes
 * the resulting places back. What the window gained is kept in pixels, so that later resizes
 * include it. A frame has to be recorded before its contents, and captions and fonts must be set
 * before the measuring.
 */
#include "WindowLayout.h"

#include "PlaceGrowth.h"
#include "common/AccessKeys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace linetally {

namespace {

// The most a grown control keeps between itself and the control it moves aside: 60 twips
// (4 pixels at the design scale), less where the design has less.
constexpr int SpacingTwips = 60;

// The pixel the place's right edge falls on at the design scale: places whose edges fall on
// the same one were drawn to end in line, whatever a few twips between them say.
int DesignedRightEdge(const Twips& place) {
    static const LayoutScale design(LayoutScale::DesignPointSize, 96); // 15 twips a pixel
    return design.Pixels(place.left + place.width);
}

// The widest of the texts in the control's font, plus what the control adds around its text
// now (its indicator, frame and margins).
int WidestWith(const QWidget* control, const QString& current, int currentWidth, const QStringList& laterTexts) {
    const QFontMetrics metrics = control->fontMetrics();
    // Access key marks take no width on screen, so they are left out. With a current width of 60
    // and a text of 40, 20 is added around each later text: one of 55 needs 75, while a shorter
    // one leaves the result at 60.
    const int around = currentWidth - metrics.horizontalAdvance(WithoutAccessKeys(current));
    int widest = currentWidth;
    for (const QString& text : laterTexts) {
        widest = std::max(widest, metrics.horizontalAdvance(WithoutAccessKeys(text)) + around);
    }
    return widest;
}

} // namespace

WindowLayout::WindowLayout(QWidget* window, int widthTwips, int heightTwips, const LayoutScale& scale)
    : m_window(window), m_scale(scale), m_designed(widthTwips, heightTwips), m_shown(m_designed) {
    // Set before any control is measured, since children without a font of their own inherit this
    // one.
    m_window->setFont(m_scale.Font());
    resizeWindow(widthTwips, heightTwips);
}

void WindowLayout::place(QWidget* control, const Twips& designed, const QStringList& laterTexts) {
    const QRect at = m_scale.Place(designed);
    m_placed.append({control, designed, laterTexts, at});
    control->setGeometry(at);
}

QSize WindowLayout::CaptionNeeds(const QWidget* control, const QStringList& laterTexts) {
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // A wrapped label keeps the width it has now and asks only for height, so it has to be
        // placed before it is measured.
        if (label->wordWrap()) {
            return {label->width(), label->heightForWidth(label->width())};
        }
        const QSize hint = label->sizeHint();
        return {WidestWith(label, label->text(), hint.width(), laterTexts), hint.height()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int width = metrics.horizontalAdvance(WithoutAccessKeys(button->text())) + 2 * margin;
        return {WidestWith(button, button->text(), width, laterTexts), metrics.height() + 2 * frame};
    }
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        const QStyle::PixelMetric indicator = qobject_cast<const QRadioButton*>(control)
                                                  ? QStyle::PM_ExclusiveIndicatorHeight
                                                  : QStyle::PM_IndicatorHeight;
        const int height = std::max(metrics.height(), button->style()->pixelMetric(indicator, nullptr, button));
        return {WidestWith(button, button->text(), button->sizeHint().width(), laterTexts), height};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        // Only the title's width counts here; the frame's contents are measured as controls of
        // their own.
        return {frame->minimumSizeHint().width(), 0};
    }
    return {};
}

void WindowLayout::fitCaptions() {
    const QSize designed = m_scale.Size(m_designed.width(), m_designed.height());
    PlaceGrowth growth(designed, m_scale.Pixels(SpacingTwips));
    QHash<const QWidget*, int> indexOf;
    indexOf.insert(m_window, PlaceGrowth::Window);
    QList<int> indices;
    for (const Placed& placed : std::as_const(m_placed)) {
        if (!placed.control) {
            // Keeps indices in step with m_placed when a control was destroyed meanwhile; the
            // second loop skips the same entries.
            indices.append(-1);
            continue;
        }
        // The nearest placed frame around it, else the window.
        int parent = PlaceGrowth::Window;
        // Widgets in between that were never placed are passed over. A frame placed after its
        // contents is not in indexOf yet, so they would be tied to an outer frame or the window.
        for (const QWidget* up = placed.control->parentWidget(); up && up != m_window; up = up->parentWidget()) {
            if (const auto found = indexOf.constFind(up); found != indexOf.constEnd()) {
                parent = *found;
                break;
            }
        }
        const int index =
            growth.add(parent, m_scale.Place(placed.designed), CaptionNeeds(placed.control, placed.laterTexts),
                       DesignedRightEdge(placed.designed));
        indexOf.insert(placed.control, index);
        indices.append(index);
    }
    growth.apply();
    for (qsizetype i = 0; i < m_placed.size(); ++i) {
        Placed& placed = m_placed[i];
        if (placed.control) {
            placed.current = growth.place(indices.at(i));
            placed.control->setGeometry(placed.current);
        }
    }
    // If the design comes to 200 × 285 pixels and the grown window to 212 × 285, 12 × 0 is kept.
    // The resize starts from m_shown, since the window may by now have another height than the
    // designed one.
    m_growth = growth.windowSize() - designed;
    resizeWindow(m_shown.width(), m_shown.height());
}

QSize WindowLayout::windowSize(int widthTwips, int heightTwips) const {
    return m_scale.Size(widthTwips, heightTwips) + m_growth;
}

void WindowLayout::resizeWindow(int widthTwips, int heightTwips) {
    m_shown = QSize(widthTwips, heightTwips);
    m_window->setFixedSize(windowSize(widthTwips, heightTwips));
}

QRect WindowLayout::placeOf(const QWidget* control) const {
    for (const Placed& placed : m_placed) {
        if (placed.control == control) {
            return placed.current;
        }
    }
    return {};
}

} // namespace linetally
