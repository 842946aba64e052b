#pragma once

/// Each module has one function that registers what it offers, in the file of its own name.
namespace dravik::modules {

void leadparams();
void countersink();
void selectsimilar();
void bridges();
void rounding();
void polysnip();
void uAutoMicroConnect();
void autotech();
void circulararray();
void commonline();
void connear();
void smooth();
void removedup();
void uReplaceCircle();
void DxfColorMap();
void flyscan();
void multicut();
void PolyOfstExt();
void Radar();
void setLeadPos();
void sort();
void UCheckPath();
void ReplaceSlit();
void intersectionExt();
void uTransformShapes();
void sequenceManager();
void DravikStrs();
void uManualMicroConnectCmd();
void uBeamHaunch();

}  // namespace dravik::modules
