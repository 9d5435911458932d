#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

namespace linetally {

// The growth of a window's scaled places where a caption does not fit its place.
//
// Every place belongs to the window or to a frame that is itself a place. The rule, frame by
// frame from the innermost out:
//  1. A place that runs under a control to its right on the same row (a designed option
//     whose place reaches under its date box), or over the edge of its frame, ends there.
//  2. A place narrower than its caption needs grows to the right; one lower than it needs
//     grows about its middle into the free room above and below. A place never shrinks.
//  3. A control that the growth would overlap moves right (or down) just as far as keeps
//     the designed gap between them, up to `spacing`; the controls designed in line with
//     it (the same left edge, or the same top) move with it, so that columns stay straight.
//  4. The places designed to end in line (the same right edge) go on ending in line: a place
//     that grows to the right moves the edge it shares with its column, so the others widen
//     with it, and what they would overlap moves aside as in 3.
//  5. A frame grows as far as its controls moved past its designed content, and then is a
//     place that grows in its own frame; the window grows the same way.
class PlaceGrowth {
public:
    // The window's own index, the parent of its top-level places.
    static constexpr int Window = 0;

    // windowSize: the window's scaled inner size; spacing: the widest gap kept between a
    // grown control and the one it moves.
    PlaceGrowth(const QSize& windowSize, int spacing);

    // A scaled place inside parent (Window or the index of a frame added before), with the
    // size its caption needs (empty for none). Returns the new place's index. rightEdge: the
    // edge its right side was designed on; the places of one parent with the same rightEdge
    // end in line. Without it, the places whose scaled right edges are the same pixel do.
    int add(int parent, const QRect& place, const QSize& needed = {}, std::optional<int> rightEdge = {});

    // Runs the rule once.
    void apply();

    QRect place(int index) const { return m_places.at(index).rect; }
    QSize windowSize() const { return m_places.at(Window).rect.size(); }

private:
    struct Place {
        int parent;
        QRect rect;
        QSize needed;
        QRect designed; // after step 1: where the gaps and lines are measured from
        QList<int> children;
        std::optional<int> rightEdge; // none once step 1 has cut the place short
    };

    void Resolve(int frame);
    void Trim(int frame);
    void AlignRightEdges(int frame);
    void PushRight(int frame, int grown);
    void PushDown(int frame, int grown);

    QList<Place> m_places;
    int m_spacing;
};

} // namespace linetally
