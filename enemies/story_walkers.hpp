#pragma once
// The walkers that story scenes bring on as actors; their bodies stay private to their own files.
namespace game {

class ob_ini_00;  // Vudadur
class ob_ini_06;  // Vudadur Forte

}  // namespace game
