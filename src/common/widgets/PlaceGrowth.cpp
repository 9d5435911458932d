/*
 * Grows rectangles kept in one flat list, in which index 0 is the window and each place knows its
 * children by index. add() fills the list, parents before children, and apply() then resolves it
 * from the innermost frames out. Within a frame the order matters: Trim() fixes the rectangles
 * that gaps are measured from, widths grow and push right, shared right edges are realigned, and
 * only then do heights grow and push down. The pushes use designed positions to decide who may
 * move whom, and current rectangles to see who is in the way.
 */
#include "PlaceGrowth.h"

#include <algorithm>

namespace linetally {

namespace {

// QRect's right() and bottom() are the last pixel inside, so a place with top 0 and height 10 ends
// at 9 and does not meet one that starts at 10.
bool RowsMeet(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }
bool ColumnsMeet(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

} // namespace

// The spacing is the upper bound of a std::clamp from 0 in the pushes, so it must not be negative.
PlaceGrowth::PlaceGrowth(const QSize& windowSize, int spacing) : m_spacing(std::max(0, spacing)) {
    m_places.append({-1, QRect(QPoint(0, 0), windowSize), {}, {}, {}, {}});
}

// The place is relative to its parent's top left corner. Places are only ever appended, so a
// returned index stays valid.
int PlaceGrowth::add(int parent, const QRect& place, const QSize& needed, std::optional<int> rightEdge) {
    Q_ASSERT(parent >= 0 && parent < m_places.size());
    const int index = static_cast<int>(m_places.size());
    m_places.append({parent, place, needed, place, {}, rightEdge ? rightEdge : place.right()});
    m_places[parent].children.append(index);
    return index;
}

void PlaceGrowth::apply() {
    Resolve(Window);
    Place& window = m_places[Window];
    window.rect.setSize(window.rect.size().expandedTo(window.needed));
}

// Lays out one frame's places and works out how large the frame must grow: its `needed`.
void PlaceGrowth::Resolve(int frame) {
    const QList<int> children = m_places.at(frame).children;
    // Inner frames first: resolving one raises its `needed`, which the loops below then treat just
    // like the size a caption needs.
    for (int child : children) {
        if (!m_places.at(child).children.isEmpty()) {
            Resolve(child);
        }
    }
    Trim(frame);

    // Working from left to right, a place is widened after those designed before it have pushed
    // it. The order is settled before anything grows.
    QList<int> byLeft = children;
    std::sort(byLeft.begin(), byLeft.end(), [this](int a, int b) {
        const QRect &x = m_places.at(a).rect, &y = m_places.at(b).rect;
        return std::pair(x.left(), x.top()) < std::pair(y.left(), y.top());
    });
    for (int child : byLeft) {
        Place& place = m_places[child];
        if (place.needed.width() > place.rect.width()) {
            place.rect.setWidth(place.needed.width());
            PushRight(frame, child);
        }
    }
    AlignRightEdges(frame);

    // Heights come after all widening, since a wider place can meet columns it did not meet
    // before.
    QList<int> byTop = children;
    std::sort(byTop.begin(), byTop.end(), [this](int a, int b) {
        const QRect &x = m_places.at(a).rect, &y = m_places.at(b).rect;
        return std::pair(x.top(), x.left()) < std::pair(y.top(), y.left());
    });
    for (int child : byTop) {
        Place& place = m_places[child];
        const int taller = place.needed.height() - place.rect.height();
        if (taller <= 0) {
            continue;
        }
        // About its middle, but not into the frame's edge or a control above it.
        int top = place.rect.top() - taller / 2;
        // A place at top 10 and 13 high that needs 21 is 8 short, so its top goes to 6 and its
        // bottom from 22 to 26. The top stops at 0, or stays put if it was already above the
        // frame.
        top = std::max(top, std::min(0, place.rect.top()));
        // Only controls designed higher up, sharing columns and now wholly above the place limit
        // it; growth refused at the top goes to the bottom instead.
        for (int other : children) {
            const Place& above = m_places.at(other);
            if (other != child && above.designed.top() < place.designed.top() && ColumnsMeet(above.rect, place.rect) &&
                above.rect.bottom() < place.rect.top()) {
                top = std::max(top, above.rect.bottom() + 1);
            }
        }
        place.rect = QRect(place.rect.left(), top, place.rect.width(), place.needed.height());
        PushDown(frame, child);
    }

    // The frame keeps its designed margin beyond the controls that moved past its content.
    Place& self = m_places[frame];
    // In a frame 200 wide whose furthest designed right edge is 189, content that now reaches 209
    // makes the frame 200 + 20 = 220 wide. The right + 1 and bottom + 1 below make sure that the
    // content is enclosed in any case.
    int designedRight = 0, designedBottom = 0, right = 0, bottom = 0;
    for (int child : children) {
        const Place& place = m_places.at(child);
        designedRight = std::max(designedRight, place.designed.right());
        designedBottom = std::max(designedBottom, place.designed.bottom());
        right = std::max(right, place.rect.right());
        bottom = std::max(bottom, place.rect.bottom());
    }
    const int width = std::max(self.rect.width() + std::max(0, right - designedRight), right + 1);
    const int height = std::max(self.rect.height() + std::max(0, bottom - designedBottom), bottom + 1);
    // A size that the frame's own caption needs still counts when it is the larger one.
    self.needed = self.needed.expandedTo(QSize(width, height));
}

// Step 1: designed places that run under the next control on their row, or over their
// frame's edge, end there. What is left is the place the gaps are measured from.
void PlaceGrowth::Trim(int frame) {
    const QSize inner = m_places.at(frame).rect.size();
    const QList<int> children = m_places.at(frame).children;
    for (int child : children) {
        QRect rect = m_places.at(child).rect;
        // A place that starts on the frame's last pixel or beyond it is not cut, as hardly
        // anything would be left of it.
        if (rect.right() >= inner.width() && rect.left() < inner.width() - 1) {
            rect.setRight(inner.width() - 1);
        }
        if (rect.bottom() >= inner.height() && rect.top() < inner.height() - 1) {
            rect.setBottom(inner.height() - 1);
        }
        for (int other : children) {
            // Only a neighbour that starts further right cuts the place, so at least one pixel of
            // width remains: 10 to 120 with a neighbour at 100 ends at 99.
            const QRect next = m_places.at(other).rect;
            if (other != child && next.left() > rect.left() && RowsMeet(rect, next) && rect.right() >= next.left()) {
                rect.setRight(next.left() - 1);
            }
        }
        Place& place = m_places[child];
        if (rect.right() != place.rect.right()) {
            place.rightEdge.reset(); // it no longer ends where it was designed to
        }
        place.rect = rect;
        place.designed = rect;
    }
}

// Step 4: every place of a column that ends in line ends where the one that reaches furthest
// ends. Widening one may move another column, so this runs again until nothing widens, a
// round for each place at most.
void PlaceGrowth::AlignRightEdges(int frame) {
    const QList<int> children = m_places.at(frame).children;
    for (qsizetype round = 0; round < children.size(); ++round) {
        bool widened = false;
        for (int child : children) {
            const std::optional<int> edge = m_places.at(child).rightEdge;
            if (!edge) {
                continue;
            }
            int right = m_places.at(child).rect.right();
            for (int other : children) {
                // Current right edges are compared, so a member that was pushed aside draws its
                // column's edge along just as a widened one does.
                if (m_places.at(other).rightEdge == edge) {
                    right = std::max(right, m_places.at(other).rect.right());
                }
            }
            if (right > m_places.at(child).rect.right()) {
                m_places[child].rect.setRight(right);
                PushRight(frame, child);
                widened = true;
            }
        }
        if (!widened) {
            return;
        }
    }
}

// Pushes go only to places designed strictly further right, and so does each recursive call; that
// is what ends the recursion and keeps the source itself from being moved.
void PlaceGrowth::PushRight(int frame, int grown) {
    const Place source = m_places.at(grown);
    for (int other : m_places.at(frame).children) {
        const Place& next = m_places.at(other);
        if (other == grown || next.designed.left() <= source.designed.left() || !RowsMeet(source.rect, next.rect)) {
            continue;
        }
        // With a designed right edge of 99, a neighbour at 105 and a spacing of 8, the gap is 5.
        // If the source now ends at 119, the shift is 119 + 1 + 5 - 105 = 20. Places designed to
        // overlap count as having no gap.
        const int gap = std::clamp(next.designed.left() - source.designed.right() - 1, 0, m_spacing);
        const int shift = source.rect.right() + 1 + gap - next.rect.left();
        if (shift <= 0) {
            continue;
        }
        // The whole column moves, so that it stays straight.
        const int column = next.designed.left();
        QList<int> moved;
        for (int member : m_places.at(frame).children) {
            if (m_places.at(member).designed.left() == column) {
                m_places[member].rect.translate(shift, 0);
                moved.append(member);
            }
        }
        // The whole column is moved before any member pushes on, so each push starts with the
        // column in line.
        for (int member : moved) {
            PushRight(frame, member);
        }
    }
}

// The same scheme turned downwards: places designed strictly lower are pushed, and those with the
// same designed top move as one row. A source whose bottom went from 22 to 26 moves a control at
// 27 by 26 + 1 + 4 - 27 = 4, given a spacing of at least 4.
void PlaceGrowth::PushDown(int frame, int grown) {
    const Place source = m_places.at(grown);
    for (int other : m_places.at(frame).children) {
        const Place& next = m_places.at(other);
        if (other == grown || next.designed.top() <= source.designed.top() || !ColumnsMeet(source.rect, next.rect)) {
            continue;
        }
        const int gap = std::clamp(next.designed.top() - source.designed.bottom() - 1, 0, m_spacing);
        const int shift = source.rect.bottom() + 1 + gap - next.rect.top();
        if (shift <= 0) {
            continue;
        }
        const int row = next.designed.top();
        QList<int> moved;
        for (int member : m_places.at(frame).children) {
            if (m_places.at(member).designed.top() == row) {
                m_places[member].rect.translate(0, shift);
                moved.append(member);
            }
        }
        for (int member : moved) {
            PushDown(frame, member);
        }
    }
}

} // namespace linetally
