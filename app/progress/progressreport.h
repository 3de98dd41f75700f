#pragma once

#include <QPageSize>
#include <QRectF>
#include <QString>

#include "app/progress/progressfigures.h"

class QPainter;

// The progress report drawn into a rectangle of any size, the same on screen and on paper:
// the player's figures, accuracy by kind of equation, a bar chart of the accuracy of the last
// games (a bar a game, oldest left, its percent on top) and the equations most often missed.
// Type sizes follow the rectangle's width.
void DrawProgressReport(QPainter& painter, const QRectF& rc, const QString& strPlayer,
                        const ProgressFigures& figures);

// Writes the report as a one-page PDF on the page size given, laid out from it; false when the
// file cannot be written.
bool WriteProgressPdf(const QString& path, const QString& strPlayer, const ProgressFigures& figures,
                      const QPageSize& pageSize);

// The paper of the place the game runs in: Letter in North America, A4 elsewhere.
QPageSize LocalPaper();
