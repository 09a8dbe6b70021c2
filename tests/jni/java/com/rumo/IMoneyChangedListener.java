package com.rumo;

public interface IMoneyChangedListener {
  void onMoneyChanged(double cur, double total, boolean fromVideo);
  void onNoMoneyClose();
}
