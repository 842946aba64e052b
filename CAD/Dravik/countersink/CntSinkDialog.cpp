/*
 * Examines the selected holes before a command replaces them, and translates between port numbers
 * and their display texts. The selection is sorted into circles and countersinks, and whatever is
 * mixed or uneven goes into one question to the user. The list from GetChannelStrs is handed back
 * to the two mapping functions, which rely on its order: the text of port p stands at position p -
 * 1.
 */
#include "CAD/Dravik/countersink/CntSinkDialog.h"

#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::countersink {
namespace {

// Comparing with the first circle is enough to find a difference. An empty list gives false, and
// front() is then not reached because the predicate never runs.
bool Differ(const std::vector<TCirclePtr>& circles) {
  return std::ranges::any_of(
      circles, [&](const TCirclePtr& circle) { return !fEqual(circle->GetRadius(), circles.front()->GetRadius()); });
}

// Countersinks count as alike when configuration and size name both match; their diameters are not
// compared.
bool Differ(const std::vector<TCountersinkPtr>& countersinks) {
  return std::ranges::any_of(countersinks, [&](const TCountersinkPtr& other) {
    const TZorCountersink& first = *countersinks.front();
    return !SameText(other->GetCfgName(), first.GetCfgName()) || !SameText(other->GetName(), first.GetName());
  });
}

std::string NumberedPort(int port) { return Cadstrs::SChannelPort + std::to_string(port); }

}  // namespace

TSelectionCheck SetCntSinkCheckSelected(const TCADView& view) {
  const TZorShapeList selection = view.Selection();
  const std::vector<TCirclePtr> circles = OfClass<TZorCircle>(selection);
  const std::vector<TCountersinkPtr> countersinks = OfClass<TZorCountersink>(selection);
  TSelectionCheck check;
  if (!circles.empty()) check.Kind = TSelectedHoles::Circles;
  // Overrides the kind set for circles, so this test must come second.
  if (!countersinks.empty()) check.Kind = circles.empty() ? TSelectedHoles::Countersinks : TSelectedHoles::Both;

  std::string findings;
  // Joins the findings with SAnd between them. A circle selected with an M3 and an M4 countersink
  // gives two findings, the mix and the differing countersinks, and so one SAnd.
  const auto report = [&](const std::string& finding) {
    findings += findings.empty() ? finding : Cadstrs::SAnd + finding;
  };
  if (check.Kind == TSelectedHoles::Both) report(Cadstrs::SBothCntSinkCircle);
  if (Differ(circles)) report(Format(Cadstrs::SCmdDiffSize, Cadstrs::SCircleStr0));
  if (Differ(countersinks)) report(Format(Cadstrs::SCmdDiffSize, Cadstrs::SCntSinkStr0));
  // The user is asked only when there is a finding; an even or empty selection counts as confirmed
  // without a question.
  check.IsConfirmed = findings.empty() || AppSys().Confirm({.Msg = findings + Cadstrs::SConfirmEdit});
  return check;
}

std::vector<std::string> GetChannelStrs() {
  std::vector<std::string> texts{Cadstrs::SCntSinkChnl1, Cadstrs::SCntSinkChnl2, Cadstrs::SCntSinkChnl3,
                                 Cadstrs::SCntSinkChnl4, Cadstrs::SCntSinkChnl5};
  // The start is taken once, from the five named texts, so the loop adds ports 6 to 18 and the
  // list ends with 18 entries.
  for (int port = CountOf(texts) + 1; port <= kLastPort; ++port) texts.push_back(NumberedPort(port));
  // Ports 17 and 18 already have a numbered text at positions 16 and 17, which is replaced here.
  // Doing this before the loop would write past the end of the list.
  texts[kGroovePort - 1] = Cadstrs::SCntSinkChnl17;
  texts[kEdgingPort - 1] = Cadstrs::SCntSinkChnl18;
  return texts;
}

std::string MapChannelToStr(int port, const std::vector<std::string>& texts) {
  return port >= 1 && port <= CountOf(texts) ? texts[port - 1] : NumberedPort(port);
}

// Inverse of MapChannelToStr for the ports in the list: the text at position 16 gives port 17. If
// a text occurs twice, the lower port wins.
int MapStrToChannel(std::string_view text, const std::vector<std::string>& texts) {
  const auto found = std::ranges::find(texts, text);
  return found == texts.end() ? 1 : static_cast<int>(found - texts.begin()) + 1;
}

}  // namespace dravik::countersink
