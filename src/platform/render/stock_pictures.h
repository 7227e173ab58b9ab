#pragma once

#include "platform/core/picture.h"
#include "platform/core/resources.h"

/// The pictures that the renderer itself needs, each made on first use.
namespace kelmar::StockPictures {

// White, and shaped by their alpha.

const Asset<Picture>& SoftSpot();
/// Even, with a narrow soft rim.
const Asset<Picture>& Disc();
const Asset<Picture>& Puff();
const Asset<Picture>& Star();
const Asset<Picture>& Splat();

// Greys round the middle that repeat without a seam.

const Asset<Picture>& Clouds();
const Asset<Picture>& GroundGrain();

} // namespace kelmar::StockPictures
