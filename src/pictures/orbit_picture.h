// The orbit view as a picture: every satellite of the list on the arc from
// 180W to 180E, its label stacked above in rows so that none hides
// another, and with a dish's place, where each stands in its sky.
#pragma once

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "picture_style.h"
#include "sky/look_angles.h"
#include "sky/orbit_layout.h"

class QPainter;

namespace orbilog {

struct OrbitLabel {
  std::size_t Satellite = 0;  // its row in the list
  double Position = 0;        // degrees, east positive
  QString Name;               // cut to the label's width
  QString Detail;             // the position, or the look angles
  QString Badge;              // the DiSEqC port, or empty
  Band SatelliteBand = Band::Ku;
  bool BelowHorizon = false;
  QRectF Box;  // where the label stands in the picture
};

// Everything a paint needs, copied out of the list: it stays valid however
// the list changes afterwards.
struct OrbitScene {
  double Width = 0;
  double Height = 0;
  double ArcY = 0;
  std::optional<Place> Dish;
  std::vector<OrbitLabel> Labels;  // west to east
};

// Lays out the scene for a picture of this width; its height is as much as
// the rows of labels need, and at least minHeight.
OrbitScene MakeOrbitScene(const SatelliteTree& tree, std::optional<Place> dish, double width,
                          double minHeight, const QFont& font);

// part, where given, is all that needs painting: what lies outside it is
// passed over, so that a window showing a few rows of a long list paints
// just those.
void PaintOrbit(QPainter& painter, const OrbitScene& scene, const PictureStyle& style,
                std::optional<std::size_t> hovered = {}, std::optional<QRectF> part = {});

// The satellite whose label or mark on the arc is under a point.
std::optional<std::size_t> SatelliteAt(const OrbitScene& scene, const QPointF& at);

// "DiSEqC 1.0 port 2" and the like, for a badge's tooltip; empty for none.
QString PortText(const TSatRecord& sat);

}  // namespace orbilog
