import("backdrop").titled "Final Whistle"
